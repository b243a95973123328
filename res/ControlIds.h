// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers of the dialogs and of their controls.
namespace res {

inline constexpr int OkId = 1;
inline constexpr int CancelId = 2;

namespace about {
inline constexpr int DialogId = 100;
inline constexpr int OkButtonId = 1057;
inline constexpr int ViewHistoryId = 1059;
// The maker's notice, a label without a number: its place among the controls.
inline constexpr int NoticeIndex = 2;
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
// What the search found by another name, or why Enter opened nothing.
inline constexpr int MessageId = 1078;
} // namespace browser

namespace result {
inline constexpr int DialogId = 103;
// Value boxes of the fact rows.
inline constexpr int NameId = 1001;
inline constexpr int CapitalId = 1008;
inline constexpr int PopulationId = 1009;
inline constexpr int AreaId = 1010;
inline constexpr int LocationId = 1011;
inline constexpr int CoordinatesId = 1012;
inline constexpr int NationalityId = 1013;
inline constexpr int EthnicGroupsId = 1014;
inline constexpr int ReligionsId = 1015;
inline constexpr int LanguagesId = 1016;
inline constexpr int IndependenceId = 1017;
inline constexpr int CurrencyId = 1018;
inline constexpr int InternetCodeId = 1019;
inline constexpr int InternetUsersId = 1020;
inline constexpr int CallingCodeId = 1041;
// The "..." buttons of the fact rows.
inline constexpr int NameMoreId = 1037;
inline constexpr int CapitalMoreId = 1038;
inline constexpr int PopulationMoreId = 1039;
inline constexpr int AreaMoreId = 1040;
inline constexpr int LocationMoreId = 1043;
inline constexpr int CoordinatesMoreId = 1044;
inline constexpr int NationalityMoreId = 1045;
inline constexpr int EthnicGroupsMoreId = 1046;
inline constexpr int ReligionsMoreId = 1047;
inline constexpr int LanguagesMoreId = 1048;
inline constexpr int IndependenceMoreId = 1049;
inline constexpr int CurrencyMoreId = 1050;
inline constexpr int CallingCodeMoreId = 1051;
inline constexpr int InternetCodeMoreId = 1052;
inline constexpr int InternetUsersMoreId = 1053;
// Pictures, clock and detail box.
inline constexpr int ShowFlagId = 1007;
inline constexpr int ShowMapId = 1025;
inline constexpr int FlagPictureId = 1027;
inline constexpr int FlagFileId = 1028;
inline constexpr int MapPictureId = 1029;
inline constexpr int MapFileId = 1030;
inline constexpr int TimePickerId = 1031;
inline constexpr int ClockLabelId = 1032;
inline constexpr int YearsButtonId = 1033;
inline constexpr int DetailBoxId = 1036;
} // namespace result

} // namespace res
