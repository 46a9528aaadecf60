#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace platform {

// The roots under which the system keeps its named values.
enum class KeyRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

// Value types as the system stores them.
constexpr quint32 kTextValue = 1;   // a text ending with a NUL character
constexpr quint32 kNumberValue = 4; // a 32-bit number, least significant byte first

struct KeyValue {
    quint32 type = kTextValue;
    QByteArray data;
};

// A small store of named values under keys, the way the system keeps its settings.
// Key paths and value names are matched without regard to letter case.
class KeyValueSource
{
public:
    virtual ~KeyValueSource() = default;
    // Whether the key can be opened for reading.
    virtual bool hasKey(KeyRoot root, const QString &keyPath) const = 0;
    // One value of a key; none when the key or the value is missing.
    virtual std::optional<KeyValue> value(KeyRoot root, const QString &keyPath,
                                          const QString &name) const = 0;
};

// A source holding the values put into it (tests give it what they need).
class FixedKeyValueSource : public KeyValueSource
{
public:
    void addKey(KeyRoot root, const QString &keyPath);
    void setValue(KeyRoot root, const QString &keyPath, const QString &name, KeyValue value);
    // A text value stored as the system stores one: the text and a closing NUL.
    void setText(KeyRoot root, const QString &keyPath, const QString &name, const QString &text);

    bool hasKey(KeyRoot root, const QString &keyPath) const override;
    std::optional<KeyValue> value(KeyRoot root, const QString &keyPath,
                                  const QString &name) const override;

private:
    QHash<QString, QHash<QString, KeyValue>> m_keys;
};

// The source in use: the one a test installed, or this system's.
const KeyValueSource &keyValueSource();
// Installs (or, with nullptr, removes) a source; returns the previous one.
const KeyValueSource *setKeyValueSource(const KeyValueSource *source);

// The key and value under which the system-information program is named.
QString systemInfoKey();
QString systemInfoValueName();

} // namespace platform
