/*
 * Answers lookups of named values from an in-memory two-level hash, keyed first by root and path,
 * then by value name. Callers reach it through one access function, which hands out a replacement
 * source if one is set and otherwise a built-in one. The built-in source fills a fresh hash for
 * each question and passes the question on to it, so both kinds share the same matching rules.
 */
#include "platform/KeyValueSource.h"

#include "platform/ProgramStarter.h"

namespace platform {

namespace {

QString keyOf(KeyRoot root, const QString &keyPath)
{
    // The root's number keeps equal paths under different roots apart: LocalMachine with
    // "Software\Abc" becomes "2:SOFTWARE\ABC". Storing and looking up must both go through here,
    // or letter case would matter.
    return QString::number(int(root)) + QLatin1Char(':') + keyPath.toUpper();
}

// This system's values: the system-information program found on the PATH, under the
// key where programs look for it. Nothing else is kept.
class SystemKeyValueSource : public KeyValueSource
{
public:
    bool hasKey(KeyRoot root, const QString &keyPath) const override
    {
        return current().hasKey(root, keyPath);
    }
    std::optional<KeyValue> value(KeyRoot root, const QString &keyPath,
                                  const QString &name) const override
    {
        return current().value(root, keyPath, name);
    }

private:
    // Looked up on every question, so that a program installed meanwhile is found.
    static FixedKeyValueSource current()
    {
        FixedKeyValueSource values;
        const QString program = findProgram({QStringLiteral("hardinfo2"),
                                             QStringLiteral("hardinfo"),
                                             QStringLiteral("kinfocenter"),
                                             QStringLiteral("lshw-gtk")});
        // With no program found the key is not created either, so hasKey() answers false rather
        // than reporting an empty key.
        if (!program.isEmpty())
            values.setText(KeyRoot::LocalMachine, systemInfoKey(), systemInfoValueName(), program);
        return values;
    }
};

// Borrowed, not owned: an installed source must outlive its use here. Null selects the system
// source.
const KeyValueSource *g_source = nullptr;

} // namespace

void FixedKeyValueSource::addKey(KeyRoot root, const QString &keyPath)
{
    // operator[] inserts an empty entry only when the key is missing, so values already under it
    // stay.
    m_keys[keyOf(root, keyPath)];
}

void FixedKeyValueSource::setValue(KeyRoot root, const QString &keyPath, const QString &name,
                                   KeyValue value)
{
    m_keys[keyOf(root, keyPath)].insert(name.toUpper(), std::move(value));
}

void FixedKeyValueSource::setText(KeyRoot root, const QString &keyPath, const QString &name,
                                  const QString &text)
{
    // The closing NUL counts in the data size: "abc" is stored as 4 bytes.
    setValue(root, keyPath, name, {kTextValue, text.toLocal8Bit() + QByteArray(1, '\0')});
}

bool FixedKeyValueSource::hasKey(KeyRoot root, const QString &keyPath) const
{
    return m_keys.contains(keyOf(root, keyPath));
}

std::optional<KeyValue> FixedKeyValueSource::value(KeyRoot root, const QString &keyPath,
                                                   const QString &name) const
{
    const auto key = m_keys.constFind(keyOf(root, keyPath));
    if (key == m_keys.constEnd())
        return std::nullopt;
    const auto found = key->constFind(name.toUpper());
    if (found == key->constEnd())
        return std::nullopt;
    // Returned as a copy, so the result outlives the temporary store that the system source
    // queries.
    return *found;
}

const KeyValueSource &keyValueSource()
{
    static const SystemKeyValueSource system;
    return g_source ? *g_source : system;
}

const KeyValueSource *setKeyValueSource(const KeyValueSource *source)
{
    // Handing the returned pointer back in a later call restores the earlier source, so
    // replacements can be nested.
    const KeyValueSource *previous = g_source;
    g_source = source;
    return previous;
}

QString systemInfoKey() { return QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"); }
QString systemInfoValueName() { return QStringLiteral("PATH"); }

} // namespace platform
