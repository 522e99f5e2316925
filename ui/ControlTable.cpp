#include "ui/ControlTable.h"

#include "ui/Portraits.h"
#include "ui/mein.h"

namespace ui {

namespace {

using enum platform::ControlKind;

constexpr std::string_view kWritable = "書き込み可";
constexpr std::string_view kMinionTag = "手下";
constexpr std::string_view kCandyTag = "飴で釣ります";
constexpr std::string_view kPersuadeTag = "説得します";
constexpr std::string_view kProfile = "プロフィール：";
constexpr std::string_view kPower = "説得力：";

constexpr std::string_view kDemonKingProfile =
    "本体は赤い竜の姿の魔王と言う設定だが本当は上から変わったゲームを作れと言われてやる気が無い勇者"
    "ネタでやったら妙に受けてしまって何度かリメイクさせられいるプログラマー。うっかりヴェルモランで"
    "キャラを抜かしてしまったため尻拭いをするはめに。切れるとゲームを「やってられるかー！」とぶち壊"
    "してしまう。";
constexpr std::string_view kTrioProfile =
    "勇者が魔王を倒すと世界が消える事を知っているマッド少年+"
    "青いロボと魔女ッ子トリオ。消滅阻止のため"
    "勇者を監禁している。";
constexpr std::string_view kProfile1 =
    "魔王の手下で最も年少者。\rって言うか魔王が何か\r解っておらずお友達感覚で\r手下になっている。";
constexpr std::string_view kProfile2 =
    "魔王の手下だが\r顔が豆腐なため\r防御は全くなく\r説得力もあまり無い。\r何故か関西弁を喋る。";
constexpr std::string_view kProfile3 =
    "ハの字眉毛に\rエと言う顔の上に\r羽まである為\r蠅と呼ばれて困っている。";
constexpr std::string_view kProfile4 =
    "頭が電球の手下で本人もそれを気にしている。\r武力は高いが、このゲームでは無意味。とは言え説得力"
    "も"
    "大分ある。";
constexpr std::string_view kProfile5 =
    "魔王が危うく忘れる所だったチートレベルの部下。元々別世界で悪の組織を首領を倒したつもりで居たら"
    "逆に殺されここに至る。";

constexpr float kPageProfileSize = 20;

// clang-format off
// name, kind, page, left, top, width, height, tab index, text, help, cue, text align,
// text size, picture, action, describes, key down
const std::array<ControlRow, kControlCount> kControls = {{
    {"ImageWell1", ImageWell, 0, 19, 11, 126, 114, 0, {}, "主人公", {}, 0, 0, mao},
    {"TextField1", TextField, 0, 185, 11, 133, 19, 1, "ギルディス", kWritable, "主人公", 0, 0,
     nullptr, nullptr, {}, &mein::TextField1_KeyDown},
    {"isyutohp", TextField, 0, 285, 86, 55, 20, 4, "30", kWritable, "HP"},
    {"Label1", Label, 0, 185, 88, 87, 22, 5, "怒りの塩梅：", {}, {}, 1, 0, nullptr, nullptr,
     "isyutohp"},
    {"Label2", Label, 0, 185, 29, 169, 47, 6, "「全く魔王軍が\r勇者を救出とかあり得ん！」"},
    {"TextField3", TextField, 0, 19, 176, 148, 23, 7, "メガネ君&ロールちゃん\r", kWritable,
     "bossna"},
    {"bosshp", TextField, 0, 93, 231, 73, 22, 8, "0", kWritable, "HP"},
    {"Label3", Label, 0, 19, 233, 62, 22, 9, "説得具合：", {}, {}, 1, 0, nullptr, nullptr,
     "bosshp"},
    {"TabPanel1", TabPanel, 0, 210, 222, 546, 275, 13, "手下1\r手下2\r手下3\r手下4\r手下5",
     "タブを選んで行動します"},
    {"ImageWell3", ImageWell, 1, 221, 269, 126, 114, 0, {}, kMinionTag, {}, 0, 0, kamomiru},
    {"ImageWell4", ImageWell, 2, 216, 263, 126, 114, 0, {}, kMinionTag, {}, 0, 0, sikaku},
    {"TextField2", TextField, 1, 216, 399, 127, 21, 1, "カモミール", kWritable},
    {"PushButton3", PushButton, 1, 366, 297, 80, 19, 2, "飴", kCandyTag, {}, 0, 0, nullptr,
     &mein::PushButton3_Action},
    {"Label4", Label, 1, 210, 430, 62, 22, 4, kPower, {}, {}, 1, 0, nullptr, nullptr,
     "garahadhp"},
    {"garahadhp", TextField, 1, 273, 428, 69, 24, 5, "10", kWritable, "HP"},
    {"TextField5", TextField, 2, 216, 389, 127, 21, 3, "シカク", kWritable},
    {"ImageWell2", ImageWell, 3, 224, 274, 126, 114, 0, {}, kMinionTag, {}, 0, 0, nikkusu},
    {"TextField6", TextField, 3, 224, 403, 127, 21, 3, "ニックス", kWritable},
    {"TextArea1", TextArea, 1, 458, 297, 280, 166, 6, kProfile1, kWritable, {}, 0,
     kPageProfileSize},
    {"Label16", Label, 1, 458, 266, 100, 20, 7, kProfile},
    {"Label18", Label, 2, 447, 267, 100, 20, 7, kProfile},
    {"TextArea2", TextArea, 2, 455, 291, 280, 166, 8, kProfile2, kWritable, {}, 0,
     kPageProfileSize},
    {"TextArea3", TextArea, 3, 467, 306, 280, 166, 8, kProfile3, kWritable, {}, 0,
     kPageProfileSize},
    {"Label26", Label, 3, 467, 274, 100, 20, 9, kProfile},
    {"Label5", Label, 2, 216, 430, 62, 22, 9, kPower, {}, {}, 1, 0, nullptr, nullptr,
     "garahadhp1"},
    {"Label19", Label, 3, 224, 432, 62, 22, 10, kPower, {}, {}, 1, 0, nullptr, nullptr,
     "garahadhp2"},
    {"ImageWell5", ImageWell, 4, 227, 272, 126, 114, 0, {}, kMinionTag, {}, 0, 0, maru},
    {"TextField7", TextField, 4, 227, 405, 127, 21, 1, "マール", kWritable},
    {"Label29", Label, 4, 464, 272, 100, 20, 2, kProfile},
    {"Label20", Label, 4, 227, 432, 62, 22, 3, kPower, {}, {}, 1, 0, nullptr, nullptr,
     "garahadhp3"},
    {"TextArea4", TextArea, 4, 464, 301, 280, 166, 4, kProfile4, kWritable, {}, 0,
     kPageProfileSize},
    {"garahadhp1", TextField, 2, 290, 430, 69, 24, 10, "50", kWritable, "HP"},
    {"garahadhp2", TextField, 3, 282, 430, 69, 24, 11, "60", kWritable, "HP"},
    {"garahadhp3", TextField, 4, 285, 430, 69, 24, 5, "80", kWritable, "HP"},
    {"PushButton4", PushButton, 1, 366, 364, 80, 19, 8, "説得", kPersuadeTag, {}, 0, 0, nullptr,
     &mein::PushButton4_Action},
    {"PushButton5", PushButton, 2, 363, 291, 80, 19, 11, "飴", kCandyTag, {}, 0, 0, nullptr,
     &mein::PushButton5_Action},
    {"PushButton6", PushButton, 3, 363, 306, 80, 19, 12, "飴", kCandyTag, {}, 0, 0, nullptr,
     &mein::PushButton6_Action},
    {"PushButton7", PushButton, 4, 366, 301, 80, 19, 6, "飴", kCandyTag, {}, 0, 0, nullptr,
     &mein::PushButton7_Action},
    {"PushButton8", PushButton, 2, 363, 354, 80, 19, 12, "説得", kPersuadeTag, {}, 0, 0, nullptr,
     &mein::PushButton8_Action},
    {"PushButton9", PushButton, 3, 363, 369, 80, 19, 13, "説得", kPersuadeTag, {}, 0, 0, nullptr,
     &mein::PushButton9_Action},
    {"PushButton10", PushButton, 4, 366, 354, 80, 19, 7, "説得", kPersuadeTag, {}, 0, 0, nullptr,
     &mein::PushButton10_Action},
    {"ImageWell7", ImageWell, 5, 221, 267, 126, 114, 0, {}, kMinionTag, {}, 0, 0, nasyu},
    {"TextField9", TextField, 5, 221, 391, 127, 21, 1, "ナッシュ", kWritable},
    {"Label21", Label, 5, 221, 426, 62, 22, 2, kPower, {}, {}, 1, 0, nullptr, nullptr,
     "garahadhp31"},
    {"garahadhp31", TextField, 5, 278, 424, 69, 24, 3, "100", kWritable, "HP"},
    {"PushButton11", PushButton, 5, 359, 315, 80, 19, 4, "絶望破", "すぐ終わります", {}, 0, 0,
     nullptr, &mein::PushButton11_Action},
    {"Label32", Label, 5, 467, 274, 100, 20, 5, kProfile},
    {"TextArea6", TextArea, 5, 467, 306, 280, 166, 6, kProfile5, kWritable, {}, 0,
     kPageProfileSize},
    {"Label27", Label, 0, 19, 150, 110, 20, 14, "監禁トリオデータ"},
    {"Separator1", Separator, 0, 8, 137, 148, 1, 15},
    {"Label28", Label, 0, 185, 200, 479, 19, 18, "以下から手下を選択して行動して下さい。"},
    {"Separator4", Separator, 0, 185, 176, 547, 23, 19},
    {"Label30", Label, 0, 374, 19, 100, 20, 20, kProfile},
    {"TextArea0", TextArea, 0, 374, 51, 364, 119, 21, kDemonKingProfile, kWritable},
    {"ImageWell6", ImageWell, 0, 4, 259, 187, 114, 22, {}, "監禁トリオ", {}, 0, 0, torio},
    {"Label31", Label, 0, 8, 385, 100, 20, 23, kProfile},
    {"TextArea5", TextArea, 0, 8, 405, 190, 99, 25, kTrioProfile, kWritable},
    {"TextField8", TextField, 0, 19, 200, 80, 22, 26, "ソニ子", kWritable},
}};
// clang-format on

}  // namespace

const std::array<ControlRow, kControlCount>& ControlTable() {
    return kControls;
}

}  // namespace ui
