/*
 * Turns a single macro list into a compile-time array of control records, with the menus and the
 * window's own properties as constant tables beside it. The shared captions and help texts come
 * first because the rows refer to them by name. A user of the list either reads kControls or
 * expands the macro again with another row macro, and both ways give the same rows in the same
 * order. Everything here is constant data, and the string views point to literals, so nothing has
 * to be freed or kept alive.
 */
#pragma once

// The main window as data: every control once, in creation order, with its place and its
// texts. Both the game and the start-up benchmark's plain-Qt reference build their window
// from these rows, so this header depends on nothing but Qt-free records.
//
// VELMORAN_MAIN_WINDOW(X) calls X(kind, name, fields...) for each control: the kind and name
// give the accessor, and the fields initialise a layout::Control. Which controls run a handler
// is said where the window connects them (ui/mein.cpp).

#include <array>
#include <optional>
#include <string_view>

#include "platform/PropertySet.h"

namespace layout {

using Control = platform::ControlProperties;
using platform::TextAlign;

// Help text of every text field and text area in the list, so a change of wording here reaches
// them all.
inline constexpr std::string_view kWritable = "書き込み可";
// Help text of the portraits on the five tab pages. The two portraits outside the tabs spell out
// their own.
inline constexpr std::string_view kMinionTag = "手下";
// Help text of the candy buttons on pages 1 to 4. Page 5 has a single button, which carries its
// own help text.
inline constexpr std::string_view kCandyTag = "飴で釣ります";
// Goes with the persuade buttons, which also exist only on pages 1 to 4.
inline constexpr std::string_view kPersuadeTag = "説得します";
// Caption of the seven profile labels: one on each tab page and two outside the tabs.
inline constexpr std::string_view kProfile = "プロフィール：";
// Caption of the label beside the number field on each of the five pages.
inline constexpr std::string_view kPower = "説得力：";
// Applied to the profile areas on the tab pages only. The two areas outside the tabs leave
// textSize unset and keep the default of the record.
inline constexpr float kPageProfileSize = 20;

// clang-format off
inline constexpr std::string_view kDemonKingProfile = "本体は赤い竜の姿の魔王と言う設定だが本当は上から変わったゲームを作れと言われてやる気が無い勇者ネタでやったら妙に受けてしまって何度かリメイクさせられいるプログラマー。うっかりヴェルモランでキャラを抜かしてしまったため尻拭いをするはめに。切れるとゲームを「やってられるかー！」とぶち壊してしまう。";
// Used by TextArea5, which stands outside the tabs. It contains no line breaks, so where its lines
// end depends on the width of the control.
inline constexpr std::string_view kTrioProfile = "勇者が魔王を倒すと世界が消える事を知っているマッド少年+青いロボと魔女ッ子トリオ。消滅阻止のため勇者を監禁している。";
// The breaks are carriage returns, not newlines, here and in the other texts of this header. Code
// that splits on a newline alone would see this as one line instead of four.
inline constexpr std::string_view kProfile1 = "魔王の手下で最も年少者。\rって言うか魔王が何か\r解っておらずお友達感覚で\r手下になっている。";
// Broken by hand into five lines, so a larger text size or a narrower area can wrap them a second
// time.
inline constexpr std::string_view kProfile2 = "魔王の手下だが\r顔が豆腐なため\r防御は全くなく\r説得力もあまり無い。\r何故か関西弁を喋る。";
inline constexpr std::string_view kProfile3 = "ハの字眉毛に\rエと言う顔の上に\r羽まである為\r蠅と呼ばれて困っている。";
// Has one break, after the first sentence; the rest is left to wrap.
inline constexpr std::string_view kProfile4 = "頭が電球の手下で本人もそれを気にしている。\r武力は高いが、このゲームでは無意味。とは言え説得力も大分ある。";
// The number in these names is that of the tab page, not of the control: this text belongs to
// TextArea6 on page 5, while TextArea5 shows the trio's profile.
inline constexpr std::string_view kProfile5 = "魔王が危うく忘れる所だったチートレベルの部下。元々別世界で悪の組織を首領を倒したつもりで居たら逆に殺されここに至る。";

// Fields in a row must keep the order of the record's members, as designated initialisers require:
// page before left, text before help. A row without a page belongs to the window itself. Rows on a
// page still use window coordinates: ImageWell3 at (221, 269) lies inside the tab panel, which
// starts at (210, 222). Tab indexes restart on each page, so they are unique only within it. The
// panel's five captions, split by carriage returns, match pages 1 to 5. A line comment between
// rows would swallow the rest of the list, because the backslashes join the lines first.
#define VELMORAN_MAIN_WINDOW(X) \
    X(ImageWell, ImageWell1, .left = 19, .top = 11, .width = 126, .height = 114, \
        .help = "主人公", .portrait = "mao") \
    X(TextField, TextField1, .left = 185, .top = 11, .width = 133, .height = 19, \
        .tabIndex = 1, .text = "ギルディス", .help = kWritable, .cue = "主人公", .spokenName = "魔王の名前") \
    X(TextField, isyutohp, .left = 285, .top = 86, .width = 55, .height = 20, \
        .tabIndex = 4, .text = "30", .help = kWritable, .cue = "HP", .spokenName = "魔王の怒りの塩梅") \
    X(Label, Label1, .left = 185, .top = 88, .width = 87, .height = 22, .tabIndex = 5, \
        .text = "怒りの塩梅：", .textAlign = TextAlign::Centre) \
    X(Label, Label2, .left = 185, .top = 29, .width = 169, .height = 47, .tabIndex = 6, \
        .text = "「全く魔王軍が\r勇者を救出とかあり得ん！」") \
    X(TextField, TextField3, .left = 19, .top = 176, .width = 148, .height = 23, \
        .tabIndex = 7, .text = "メガネ君&ロールちゃん\r", .help = kWritable, .cue = "bossna", \
        .spokenName = "監禁トリオの二人の名前") \
    X(TextField, bosshp, .left = 93, .top = 231, .width = 73, .height = 22, .tabIndex = 8, \
        .text = "0", .help = kWritable, .cue = "HP", .spokenName = "監禁トリオの説得具合") \
    X(Label, Label3, .left = 19, .top = 233, .width = 62, .height = 22, .tabIndex = 9, \
        .text = "説得具合：", .textAlign = TextAlign::Centre) \
    X(TabPanel, TabPanel1, .left = 210, .top = 222, .width = 546, .height = 275, \
        .tabIndex = 13, .text = "手下1\r手下2\r手下3\r手下4\r手下5", .help = "タブを選んで行動します") \
    X(ImageWell, ImageWell3, .page = 1, \
        .left = 221, .top = 269, .width = 126, .height = 114, .help = kMinionTag, \
        .portrait = "kamomiru") \
    X(ImageWell, ImageWell4, .page = 2, \
        .left = 216, .top = 263, .width = 126, .height = 114, .help = kMinionTag, \
        .portrait = "sikaku") \
    X(TextField, TextField2, .page = 1, \
        .left = 216, .top = 399, .width = 127, .height = 21, .tabIndex = 1, .text = "カモミール", \
        .help = kWritable, .spokenName = "手下1の名前") \
    X(PushButton, PushButton3, .page = 1, \
        .left = 366, .top = 297, .width = 80, .height = 19, .tabIndex = 2, .text = "飴", \
        .help = kCandyTag) \
    X(Label, Label4, .page = 1, .left = 210, .top = 430, .width = 62, .height = 22, \
        .tabIndex = 4, .text = kPower, .textAlign = TextAlign::Centre) \
    X(TextField, garahadhp, .page = 1, .left = 273, .top = 428, .width = 69, .height = 24, \
        .tabIndex = 5, .text = "10", .help = kWritable, .cue = "HP", .spokenName = "手下1の説得力") \
    X(TextField, TextField5, .page = 2, \
        .left = 216, .top = 389, .width = 127, .height = 21, .tabIndex = 3, .text = "シカク", \
        .help = kWritable, .spokenName = "手下2の名前") \
    X(ImageWell, ImageWell2, .page = 3, \
        .left = 224, .top = 274, .width = 126, .height = 114, .help = kMinionTag, \
        .portrait = "nikkusu") \
    X(TextField, TextField6, .page = 3, \
        .left = 224, .top = 403, .width = 127, .height = 21, .tabIndex = 3, .text = "ニックス", \
        .help = kWritable, .spokenName = "手下3の名前") \
    X(TextArea, TextArea1, .page = 1, .left = 458, .top = 297, .width = 280, .height = 166, \
        .tabIndex = 6, .text = kProfile1, .help = kWritable, \
        .spokenName = "手下1のプロフィール", .textSize = kPageProfileSize) \
    X(Label, Label16, .page = 1, .left = 458, .top = 266, .width = 100, .height = 20, \
        .tabIndex = 7, .text = kProfile) \
    X(Label, Label18, .page = 2, .left = 447, .top = 267, .width = 100, .height = 20, \
        .tabIndex = 7, .text = kProfile) \
    X(TextArea, TextArea2, .page = 2, .left = 455, .top = 291, .width = 280, .height = 166, \
        .tabIndex = 8, .text = kProfile2, .help = kWritable, \
        .spokenName = "手下2のプロフィール", .textSize = kPageProfileSize) \
    X(TextArea, TextArea3, .page = 3, .left = 467, .top = 306, .width = 280, .height = 166, \
        .tabIndex = 8, .text = kProfile3, .help = kWritable, \
        .spokenName = "手下3のプロフィール", .textSize = kPageProfileSize) \
    X(Label, Label26, .page = 3, .left = 467, .top = 274, .width = 100, .height = 20, \
        .tabIndex = 9, .text = kProfile) \
    X(Label, Label5, .page = 2, .left = 216, .top = 430, .width = 62, .height = 22, \
        .tabIndex = 9, .text = kPower, .textAlign = TextAlign::Centre) \
    X(Label, Label19, .page = 3, .left = 224, .top = 432, .width = 62, .height = 22, \
        .tabIndex = 10, .text = kPower, .textAlign = TextAlign::Centre) \
    X(ImageWell, ImageWell5, .page = 4, \
        .left = 227, .top = 272, .width = 126, .height = 114, .help = kMinionTag, \
        .portrait = "maru") \
    X(TextField, TextField7, .page = 4, \
        .left = 227, .top = 405, .width = 127, .height = 21, .tabIndex = 1, .text = "マール", \
        .help = kWritable, .spokenName = "手下4の名前") \
    X(Label, Label29, .page = 4, .left = 464, .top = 272, .width = 100, .height = 20, \
        .tabIndex = 2, .text = kProfile) \
    X(Label, Label20, .page = 4, .left = 227, .top = 432, .width = 62, .height = 22, \
        .tabIndex = 3, .text = kPower, .textAlign = TextAlign::Centre) \
    X(TextArea, TextArea4, .page = 4, .left = 464, .top = 301, .width = 280, .height = 166, \
        .tabIndex = 4, .text = kProfile4, .help = kWritable, \
        .spokenName = "手下4のプロフィール", .textSize = kPageProfileSize) \
    X(TextField, garahadhp1, .page = 2, .left = 290, .top = 430, .width = 69, .height = 24, \
        .tabIndex = 10, .text = "50", .help = kWritable, .cue = "HP", .spokenName = "手下2の説得力") \
    X(TextField, garahadhp2, .page = 3, .left = 282, .top = 430, .width = 69, .height = 24, \
        .tabIndex = 11, .text = "60", .help = kWritable, .cue = "HP", .spokenName = "手下3の説得力") \
    X(TextField, garahadhp3, .page = 4, .left = 285, .top = 430, .width = 69, .height = 24, \
        .tabIndex = 5, .text = "80", .help = kWritable, .cue = "HP", .spokenName = "手下4の説得力") \
    X(PushButton, PushButton4, .page = 1, \
        .left = 366, .top = 364, .width = 80, .height = 19, .tabIndex = 8, .text = "説得", \
        .help = kPersuadeTag) \
    X(PushButton, PushButton5, .page = 2, \
        .left = 363, .top = 291, .width = 80, .height = 19, .tabIndex = 11, .text = "飴", \
        .help = kCandyTag) \
    X(PushButton, PushButton6, .page = 3, \
        .left = 363, .top = 306, .width = 80, .height = 19, .tabIndex = 12, .text = "飴", \
        .help = kCandyTag) \
    X(PushButton, PushButton7, .page = 4, \
        .left = 366, .top = 301, .width = 80, .height = 19, .tabIndex = 6, .text = "飴", \
        .help = kCandyTag) \
    X(PushButton, PushButton8, .page = 2, \
        .left = 363, .top = 354, .width = 80, .height = 19, .tabIndex = 12, .text = "説得", \
        .help = kPersuadeTag) \
    X(PushButton, PushButton9, .page = 3, \
        .left = 363, .top = 369, .width = 80, .height = 19, .tabIndex = 13, .text = "説得", \
        .help = kPersuadeTag) \
    X(PushButton, PushButton10, .page = 4, \
        .left = 366, .top = 354, .width = 80, .height = 19, .tabIndex = 7, .text = "説得", \
        .help = kPersuadeTag) \
    X(ImageWell, ImageWell7, .page = 5, \
        .left = 221, .top = 267, .width = 126, .height = 114, .help = kMinionTag, \
        .portrait = "nasyu") \
    X(TextField, TextField9, .page = 5, \
        .left = 221, .top = 391, .width = 127, .height = 21, .tabIndex = 1, .text = "ナッシュ", \
        .help = kWritable, .spokenName = "手下5の名前") \
    X(Label, Label21, .page = 5, .left = 221, .top = 426, .width = 62, .height = 22, \
        .tabIndex = 2, .text = kPower, .textAlign = TextAlign::Centre) \
    X(TextField, garahadhp31, .page = 5, \
        .left = 278, .top = 424, .width = 69, .height = 24, .tabIndex = 3, .text = "100", \
        .help = kWritable, .cue = "HP", .spokenName = "手下5の説得力") \
    X(PushButton, PushButton11, .page = 5, \
        .left = 359, .top = 315, .width = 80, .height = 19, .tabIndex = 4, .text = "絶望破", \
        .help = "すぐ終わります") \
    X(Label, Label32, .page = 5, .left = 467, .top = 274, .width = 100, .height = 20, \
        .tabIndex = 5, .text = kProfile) \
    X(TextArea, TextArea6, .page = 5, .left = 467, .top = 306, .width = 280, .height = 166, \
        .tabIndex = 6, .text = kProfile5, .help = kWritable, \
        .spokenName = "手下5のプロフィール", .textSize = kPageProfileSize) \
    X(Label, Label27, .left = 19, .top = 150, .width = 110, .height = 20, .tabIndex = 14, \
        .text = "監禁トリオデータ") \
    X(Separator, Separator1, .left = 8, .top = 137, .width = 148, .height = 1, \
        .tabIndex = 15) \
    X(Label, Label28, .left = 185, .top = 200, .width = 479, .height = 19, .tabIndex = 18, \
        .text = "以下から手下を選択して行動して下さい。") \
    X(Separator, Separator4, .left = 185, .top = 176, .width = 547, .height = 23, \
        .tabIndex = 19) \
    X(Label, Label30, .left = 374, .top = 19, .width = 100, .height = 20, .tabIndex = 20, \
        .text = kProfile) \
    X(TextArea, TextArea0, .left = 374, .top = 51, .width = 364, .height = 119, \
        .tabIndex = 21, .text = kDemonKingProfile, .help = kWritable, .spokenName = "魔王のプロフィール") \
    X(ImageWell, ImageWell6, .left = 4, .top = 259, .width = 187, .height = 114, \
        .tabIndex = 22, .help = "監禁トリオ", .portrait = "torio") \
    X(Label, Label31, .left = 8, .top = 385, .width = 100, .height = 20, .tabIndex = 23, \
        .text = kProfile) \
    X(TextArea, TextArea5, .left = 8, .top = 405, .width = 190, .height = 99, \
        .tabIndex = 25, .text = kTrioProfile, .help = kWritable, .spokenName = "監禁トリオのプロフィール") \
    X(TextField, TextField8, .left = 19, .top = 200, .width = 80, .height = 22, \
        .tabIndex = 26, .text = "ソニ子", .help = kWritable, .spokenName = "監禁トリオの三人目の名前")
// clang-format on

#define VELMORAN_LAYOUT_ROW(kind_, name_, ...) \
    Control{.name = #name_, .kind = platform::ControlKind::kind_, __VA_ARGS__},
// The element type and the length are both deduced from the rows, which is why the row macro
// spells out Control. Adding a row therefore also changes kControlCount in ui/ControlTable.h. That
// header splits creation at row 30, counted from 0, so a row inserted before that point pushes
// another one into the second half. The row macro is removed right afterwards so that it does not
// leak into files that include this header, while the list macro stays defined for them.
inline constexpr std::array kControls = {VELMORAN_MAIN_WINDOW(VELMORAN_LAYOUT_ROW)};
#undef VELMORAN_LAYOUT_ROW

// An item of the menu bar. A caption of "-" is a separator; "Cmd" in a shortcut is the
// platform's command modifier.
struct MenuRow {
    // Child rows refer to this name in their parent field, so renaming a menu means changing its
    // children too. Separators carry a name as well.
    std::string_view name;
    // True only for the FileQuit row.
    bool quits = false;
    // Holds the name of another row, which in both tables stands before its children.
    std::optional<std::string_view> parent = {};  // none: the bar itself
    // Has no initialiser of its own, so a row that omits it gets an empty caption and not a
    // separator.
    std::string_view caption;
    // Both states occur: EditClear and the two menu titles set an empty text, while the separators
    // leave it unset. Test for presence before reading the value.
    std::optional<std::string_view> shortcut = {};  // none: not set, which differs from empty
};

// clang-format off
inline constexpr MenuRow kFileMenu[] = {
    {.name = "FileMenu", .caption = "ファイル", .shortcut = ""},
    {.name = "FileQuit", .quits = true, .parent = "FileMenu", .caption = "終了", .shortcut = "Cmd+Q"},
};

// The title row comes first and the others name it as their parent, so the order of rows is the
// order of items. The two separators split the menu into undo, the clipboard items with delete,
// and select all. The length is deduced, so an item can be added without changing a count.
inline constexpr MenuRow kEditMenu[] = {
    {.name = "EditMenu", .caption = "編集", .shortcut = ""},
    {.name = "EditUndo", .parent = "EditMenu", .caption = "元に戻す", .shortcut = "Cmd+Z"},
    {.name = "UntitledMenu1", .parent = "EditMenu", .caption = "-"},
    {.name = "EditCut", .parent = "EditMenu", .caption = "カット", .shortcut = "Cmd+X"},
    {.name = "EditCopy", .parent = "EditMenu", .caption = "コピー", .shortcut = "Cmd+C"},
    {.name = "EditPaste", .parent = "EditMenu", .caption = "貼り付け", .shortcut = "Cmd+V"},
    {.name = "EditClear", .parent = "EditMenu", .caption = "削除", .shortcut = ""},
    {.name = "UntitledMenu0", .parent = "EditMenu", .caption = "-"},
    {.name = "EditSelectAll", .parent = "EditMenu", .caption = "すべてを選択", .shortcut = "Cmd+A"},
};
// clang-format on

inline constexpr platform::WindowProperties kWindow = {
    .title = "メインページ",
    .width = 777,
    .height = 517,
    .minWidth = 64,
    .minHeight = 64,
    .maxWidth = 32000,
    .maxHeight = 32000,
    .backColor = {0xFF, 0xFF, 0xFF},
    .closeButton = true,
    .minimizeButton = true,
    .maximizeButton = false,
};

}  // namespace layout
