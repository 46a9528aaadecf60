#pragma once

#include <QStringList>

// The names under which windows are registered and opened, written once.
namespace core::WindowName {

inline constexpr char frmSplash[] = "frmSplash";
inline constexpr char FrmLogin[] = "FrmLogin";
inline constexpr char frmMain[] = "frmMain";
inline constexpr char frmAbout[] = "frmAbout";
inline constexpr char FrmCustomer[] = "FrmCustomer";
inline constexpr char FrmSupplier[] = "FrmSupplier";
inline constexpr char FrmWorkerDetails[] = "FrmWorkerDetails";
inline constexpr char FrmWorkType[] = "FrmWorkType";
inline constexpr char FrmRawMaterialDet[] = "FrmRawMaterialDet";
inline constexpr char FrmMenuCatgory[] = "FrmMenuCatgory";
inline constexpr char FrmMenu[] = "FrmMenu";
inline constexpr char FrmCustOrder[] = "FrmCustOrder";
inline constexpr char FrmCustIn[] = "FrmCustIn";
inline constexpr char FrmSuppOrder[] = "FrmSuppOrder";
inline constexpr char FrmSuppInv[] = "FrmSuppInv";
inline constexpr char FrmWorkerSalary[] = "FrmWorkerSalary";
inline constexpr char FrmSearch[] = "FrmSearch";
inline constexpr char FrmCustInvReport[] = "FrmCustInvReport";
inline constexpr char FrmCustOrdReport[] = "FrmCustOrdReport";
inline constexpr char FrmWorkerSalaryRpt[] = "FrmWorkerSalaryRpt";
inline constexpr char FrmMnthOrdReport[] = "FrmMnthOrdReport";
inline constexpr char FrmMonSuppOrd[] = "FrmMonSuppOrd";
inline constexpr char SuppOrdReport[] = "SuppOrdReport";
inline constexpr char FrmSuppInvReport[] = "FrmSuppInvReport";

// Windows that menu commands name but that the program does not have yet; their
// commands stay disabled. A window leaves this list when it is registered.
inline QStringList notBuiltYet()
{
    return {};
}

} // namespace core::WindowName
