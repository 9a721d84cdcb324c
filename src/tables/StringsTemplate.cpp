/*
 * Holds the game's texts in English and Chinese and makes one table for each language. kTexts
 * keeps both versions of a text side by side, and RowsIn copies out one of the two columns, chosen
 * by a pointer to a member of Text. Both tables therefore have the same keys in the same order. A
 * text that exists in one language only is an empty string in the other table, not an absent row.
 */
#include "tables/StringsTemplate.h"

namespace fw {
namespace {

// RowsIn reaches the languages through the type const char* Text::*, so a further language needs a
// member of that type, a value in each line of kTexts and a Rows of its own that names the member.
struct Text {
    // Apart from "Description", the keys are numbers written as text, so code that turned each key
    // into an integer would fail on the first row. The numbers have gaps, such as 1030 followed by
    // 1034, so a key cannot be worked out from a position. Other tables refer to these keys, for
    // example through the NameId of a game, so renumbering a text means changing them as well.
    const char* Key;
    // Empty for 1037 to 1041 and for 1055, and nothing here falls back to the Chinese text. Equal
    // texts do not mean equal keys: 1099 and 1100 are both "Fantasy Castle" but differ in Chinese,
    // so they cannot be merged. As an example of a closing blank, 1026 followed by 12 reads
    // "Collect 5000 coins, Left 12".
    const char* English;
    // Filled in for all keys, including those without English. These literals are not ASCII, so
    // saving the file in another encoding would damage them. The English column is affected too,
    // through the curly apostrophes in 1096 and 1103.
    const char* Chinese;
};

/// Blanks at the end of a text matter: the runner appends a number to its mission lines.
constexpr Text kTexts[] = {
    // clang-format off
    {"Description", "English",                               "Chinese"},
    {"1001", "Swipe to Move",                               "通过滑动手指来移动角色"},
    {"1002", "Saved to album successfully!",                "成功保存到相册!"},
    {"1003", "Gold inadequate",                             "金币不足"},
    {"1004", "current time:",                               "当前时间:"},
    {"1005", "best time:",                                  "最佳时间:"},
    {"1006", "Current score:",                              "当前分数:"},
    {"1007", "Best score:",                                 "最佳分数:"},
    {"1008", "Collect Coins Completed",                     "收集金币完成"},
    {"1009", "Collect Magnet Power Completed",              "收集磁铁完成"},
    {"1010", "Collect JetPack Power Completed",             "收集飞行已完成"},
    {"1011", "Collect Coin Multiplier Power Completed",     "收集金币倍增功能完成"},
    {"1012", "Collect Extra Jump Power Completed",          "收集额外跳跃力量完成"},
    {"1013", "Slide and Roll Completed",                    "滑动和滚动完成"},
    {"1014", "Destroy Barrels Completed",                   "摧毁障碍物完成"},
    {"1015", "Destroy Pots Completed",                      "摧毁障碍物完成"},
    {"1016", "Jump Completed",                              "跳跃完成"},
    {"1017", "Magnet Power",                                "磁力"},
    {"1018", "Score Multiplier",                            "分数加成"},
    {"1019", "Jump Shoe",                                   "小飞鞋"},
    {"1020", "JetPack Power",                               "飞翔"},
    {"1021", "Collect 3000 coins ,Left ",                   "收集3000个金币，左"},
    {"1022", "Collect  20 Magnet, Left",                    "收集20磁铁，左"},
    {"1023", "Jump 200 times, Left",                        "跳了200次，左"},
    {"1024", "Collect 20 Jet Pack , Left",                  "收集20个小飞鞋，左"},
    {"1025", "Collect 30 Magnet ",                          "收集30磁铁"},
    {"1026", "Collect 5000 coins, Left ",                   "收集5000个金币，左"},
    {"1027", "Collect 7000 coins, Left ",                   "收集7000个金币，左"},
    {"1028", "Collect 30 Jet Pack Powers , Left ",          "收集30个小飞鞋，左"},
    {"1029", "Jump 300 times, Left ",                       "跳了300次，左"},
    {"1030", "Game",                                        "游戏"},
    {"1034", "connecting........",                          "正在连接........"},
    {"1035", "For Parents",                                 "家长控制"},
    {"1036", "Achievement",                                 "成就"},
    {"1037", "",                                            "选择正确的酱汁移动到蛋糕上涂抹"},
    {"1038", "",                                            "选择正确的水果移动到蛋糕上"},
    {"1039", "",                                            "选择正确的调味剂移动到蛋糕上并抖动"},
    {"1040", "",                                            "金币"},
    {"1041", "",                                            "距离："},
    {"1042", "Your score:",                                 "你的分数:"},
    {"1043", "Best score:",                                 "最好分数:"},
    {"1045", "Come play with your friends",                 "来和小伙伴一起玩"},
    {"1046", "Congratulations, I got the first",            "恭喜获得了第一"},
    {"1047", "Get second",                                  "获得第二"},
    {"1048", "Get third",                                   "获得第三"},
    {"1055", "",                                            "最大距离："},
    {"1056", "Share",                                       "分享"},
    {"1057", "E-Mail",                                      "E-Mail"},
    {"1058", "Save",                                        "保存"},
    {"1059", "Get Free",                                    "免费金币"},
    {"1060", "Watch ads for 100 gold coins",                "观看广告获得 100 个金币"},
    {"1061", "Share 100 gold coins",                        "分享获得 100 金币"},
    {"1062", "Share success, congratulations, get 100 gold coins", "分享成功恭喜获得 100 金币"},
    {"1063", "No internet",                                 "没有网络"},
    {"1064", "Free",                                        "免费"},
    {"1065", "The house is clean and clean.",               "屋子打扫的好干净哦"},
    {"1066", "Collect 20 Magnet , Left ",                   "收集20磁铁，左"},
    {"1067", "Destroy 20 Barrels, Left ",                   "摧毁20障碍物，左"},
    {"1068", "Collect 9000 coins, Left ",                   "收集9000个金币，左"},
    {"1069", "Collect 40 Magnet Powers, Left ",             "收集40个磁铁，左"},
    {"1070", "Collect 20 Jump Powers, Left ",               "收集20个跳跃力量，左"},
    {"1071", "Collect 60 2X Powers, Left ",                 "收集60个2X的力量，左"},
    {"1072", "Collect 12000 coins, Left ",                  "收集12000个金币，左"},
    {"1073", "Roll/Slide 20 times, Left ",                  "滚动/滑动20次，向左"},
    {"1074", "Collect 40 Jump Powers,Left ",                "收集40个跳跃力量，左"},
    {"1075", "Collect  20 Magnet, Left ",                   "收集20磁铁，左"},
    {"1076", "Collect 60 Jet Pack , Left ",                 "收集60 小飞鞋，左"},
    {"1077", "Collect 80 2X Powers,Left ",                  "收集80个2X的力量，左"},
    {"1078", "Roll/Slide 60 times, Left ",                  "滚动/滑动60次，向左"},
    {"1079", "Destroy 80 Barrels, Left ",                   "摧毁80障碍物，左"},
    {"1080", "Destroy 100 Pots,Left ",                      "摧毁100个容器，左"},
    {"1081", "Collect 20 Jet Pack, Left ",                  "收集20个小飞鞋，左"},
    {"1082", "Collect 30 Magnet ",                          "收集30磁铁"},
    {"1083", "Destroy 200 Pots, Left ",                     "摧毁200盆，左"},
    {"1084", "Collect 20000 coins, Left ",                  "收集20000个金币，左"},
    {"1085", "Destroy  120 Barrels, Left ",                 "摧毁120障碍物，左"},
    {"1086", "Destroy 400 Pots, Left ",                     "摧毁400容器，左"},
    {"1087", "Slide your finger to move the screen",        "滑动手指来移动屏幕"},
    {"1088", "Slide up and jump",                           "向上滑动跳跃"},
    {"1089", "Swipe down",                                  "向下滑动翻滚"},
    {"1090", "game over",                                   "游戏 结束"},
    {"1091", "Your gold coins are insufficient",            "你的金币不足"},
    {"1092", "Continue",                                    "继续"},
    {"1093", "Click the button to start the adventure",     "点击按钮开始冒险"},
    {"1094", "Can create your own castle",                  "可以创建自己的城堡"},
    {"1095", "Currently no network, failed to get video rewards", "当前没有网络，未能获取视频奖励"},
    {"1096", "Do it beautifully, you have completed the novice guidance, let’s start your journey below.",
             "做的漂亮,你已经完成新手引导，下面开始自己的旅程吧 "},
    {"1097", "Insufficient level",                          "等级不足"},
    {"1098", "Country Town",                                "乡村小路"},
    {"1099", "Fantasy Castle",                              "美丽小镇"},
    {"1100", "Fantasy Castle",                              "梦幻城堡"},
    {"1101", "Deserted Desert",                             "荒芜沙漠"},
    {"1102", "ComingSoon",                                  "敬请期待"},
    {"1103", "A magic castle! Let’s look inside.",          "一座魔法城堡！我们进去看看吧。"},
    {"1104", "Watch the chests and find the two keys!",     "看好宝箱，找出两把钥匙！"},
    {"1105", "You found the keys! The door is opening.",    "钥匙找到啦！门打开了。"},
    {"1106", "Well done! Goodbye, see you soon!",           "你真棒！再见，下次再来玩！"},
    {"1107", "Pour the three potions in the bubble!",       "倒入泡泡里的三瓶药水吧！"},
    // clang-format on
};

// The argument names a column and not a text: it is a pointer to a member, which text.*language
// applies to the line at hand. For key 1058, &Text::English yields "Save" and &Text::Chinese
// yields "保存". Row can be any type whose members key and text can be set by name from such
// pointers.
template <class Row>
std::vector<Row> RowsIn(const char* Text::*language) {
    std::vector<Row> rows;
    // In ".text = text.*language" the first text is the row's member and the second is the loop
    // variable. Designated initialisers must follow the order of declaration, so Row has to
    // declare key before text.
    for (const Text& text : kTexts) rows.push_back({.key = text.Key, .text = text.*language});
    return rows;
}

}  // namespace

std::vector<StringsEnTemplate> StringsEnTemplate::Rows() {
    // Row appears only in the return type of RowsIn, where the compiler cannot deduce it, so it
    // has to be written out.
    return RowsIn<StringsEnTemplate>(&Text::English);
}

std::vector<StringsCnTemplate> StringsCnTemplate::Rows() {
    // The row type and the column are chosen separately, and the compiler would accept either
    // column with either type, so the two have to be kept in step by hand.
    return RowsIn<StringsCnTemplate>(&Text::Chinese);
}

}  // namespace fw
