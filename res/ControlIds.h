#pragma once

// Numbers of the dialogs and of their controls.
namespace res {

inline constexpr int OkId = 1;
inline constexpr int CancelId = 2;

namespace about {
inline constexpr int DialogId = 100;
inline constexpr int OkButtonId = 1057;
inline constexpr int ViewHistoryId = 1059;
} // namespace about

namespace browser {
inline constexpr int DialogId = 102;
inline constexpr int SearchEditId = 1000;
inline constexpr int CountryListId = 1003;
inline constexpr int CountryRadioId = 1021;
inline constexpr int CapitalRadioId = 1022;
inline constexpr int PromptId = 1024;
inline constexpr int SortButtonId = 1025;
inline constexpr int AboutButtonId = 1026;
inline constexpr int AmericaCheckId = 1060;
inline constexpr int CentralAmericaCheckId = 1061;
inline constexpr int NorthAmericaCheckId = 1062;
inline constexpr int SouthAmericaCheckId = 1063;
inline constexpr int AfricaCheckId = 1064;
inline constexpr int AsiaCheckId = 1065;
inline constexpr int EuropeCheckId = 1066;
inline constexpr int OceaniaCheckId = 1067;
inline constexpr int OtherCheckId = 1068;
inline constexpr int InternetCodeRadioId = 1069;
inline constexpr int AllCheckId = 1070;
inline constexpr int SortGroupId = 1071;
inline constexpr int AntarcticCheckId = 1072;
inline constexpr int ArcticCheckId = 1073;
inline constexpr int SortCheckId = 1074;
inline constexpr int MapCheckId = 1075;
inline constexpr int UpCommandId = 1076;
inline constexpr int DownCommandId = 1077;
} // namespace browser

namespace result {
inline constexpr int DialogId = 103;
} // namespace result

} // namespace res
