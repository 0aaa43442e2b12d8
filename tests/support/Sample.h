// The player whom the game tests sign in with, and the widgets that most of them press on the way through the sample.
#pragma once

namespace reelpath {

namespace sample {

inline constexpr char kAccount[] = "ann";
inline constexpr char kPassword[] = "Lantern-30";

}  // namespace sample

inline constexpr char kSkipIntro[] = "LaunchForm:Btn_Skip";
inline constexpr char kSignIn[] = "LoginForm:btn_login";
inline constexpr char kAccountInput[] = "LoginForm:Login/InputAccount";
inline constexpr char kPasswordInput[] = "LoginForm:Login/InputPassword";
inline constexpr char kMenuStart[] = "MenuForm:BtnList/Btn_Start";
inline constexpr char kMenuSetup[] = "MenuForm:BtnList/Btn_Setup";
inline constexpr char kMenuClear[] = "MenuForm:BtnList/Btn_Clear";
inline constexpr char kFirstOption[] = "PlayForm:**/btn_opt1";
inline constexpr char kSecondOption[] = "PlayForm:**/btn_opt2";
inline constexpr char kPlaySettings[] = "PlayForm:**/btn_Set";
inline constexpr char kSettingsClose[] = "SettingForm:Root/Btn_close";
inline constexpr char kEndingStoryline[] = "EndingForm:Other/Btn_Storyline";
inline constexpr char kEndingMemory[] = "EndingForm:Other/Btn_Memory";
inline constexpr char kTitbitsConfirm[] = "TitbitsTipsForm:Bg/ButtonConfirm";

}  // namespace reelpath
