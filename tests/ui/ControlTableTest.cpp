#include <gtest/gtest.h>

#include <QAccessible>
#include <QTabBar>
#include <algorithm>
#include <set>

#include "platform/Fields.h"
#include "platform/qt/Look.h"
#include "platform/qt/QtText.h"
#include "support/MainWindowFixture.h"

namespace {

using testing_support::MainWindowFixture;

// One row of the design. Page 0 means outside the tab panel, and pages 1 to 5 are those of the
// panel. A tabIndex orders controls only within their own page, so the same number comes back on
// other pages: PushButton3 and Label29 both have 2.
struct ExpectedControl {
    const char* name;
    const char* kind;
    int page;
    // Measured in the window's content widget, for controls on a tab page too, because they are
    // all children of that widget.
    QRect geometry;
    int tabIndex;
    const char* text;  // null: a profile, checked below
    const char* help;
    const char* cue;
};

// The game screen as designed, control by control in creation order.
// clang-format off
const ExpectedControl kExpected[] = {
    {"ImageWell1", "ImageWell", 0, {19, 11, 126, 114}, 0, "", "主人公", ""},
    {"TextField1", "TextField", 0, {185, 11, 133, 19}, 1, "ギルディス", "書き込み可", "主人公"},
    {"isyutohp", "TextField", 0, {285, 86, 55, 20}, 4, "30", "書き込み可", "HP"},
    {"Label1", "Label", 0, {185, 88, 87, 22}, 5, "怒りの塩梅：", "", ""},
    {"Label2", "Label", 0, {185, 29, 169, 47}, 6, "「全く魔王軍が\r勇者を救出とかあり得ん！」", "", ""},
    {"TextField3", "TextField", 0, {19, 176, 148, 23}, 7, "メガネ君&ロールちゃん\r", "書き込み可", "bossna"},
    {"bosshp", "TextField", 0, {93, 231, 73, 22}, 8, "0", "書き込み可", "HP"},
    {"Label3", "Label", 0, {19, 233, 62, 22}, 9, "説得具合：", "", ""},
    {"TabPanel1", "TabPanel", 0, {210, 222, 546, 275}, 13, "手下1\r手下2\r手下3\r手下4\r手下5", "タブを選んで行動します", ""},
    {"ImageWell3", "ImageWell", 1, {221, 269, 126, 114}, 0, "", "手下", ""},
    {"ImageWell4", "ImageWell", 2, {216, 263, 126, 114}, 0, "", "手下", ""},
    {"TextField2", "TextField", 1, {216, 399, 127, 21}, 1, "カモミール", "書き込み可", ""},
    {"PushButton3", "PushButton", 1, {366, 297, 80, 19}, 2, "飴", "飴で釣ります", ""},
    {"Label4", "Label", 1, {210, 430, 62, 22}, 4, "説得力：", "", ""},
    {"garahadhp", "TextField", 1, {273, 428, 69, 24}, 5, "10", "書き込み可", "HP"},
    {"TextField5", "TextField", 2, {216, 389, 127, 21}, 3, "シカク", "書き込み可", ""},
    {"ImageWell2", "ImageWell", 3, {224, 274, 126, 114}, 0, "", "手下", ""},
    {"TextField6", "TextField", 3, {224, 403, 127, 21}, 3, "ニックス", "書き込み可", ""},
    {"TextArea1", "TextArea", 1, {458, 297, 280, 166}, 6, nullptr, "書き込み可", ""},
    {"Label16", "Label", 1, {458, 266, 100, 20}, 7, "プロフィール：", "", ""},
    {"Label18", "Label", 2, {447, 267, 100, 20}, 7, "プロフィール：", "", ""},
    {"TextArea2", "TextArea", 2, {455, 291, 280, 166}, 8, nullptr, "書き込み可", ""},
    {"TextArea3", "TextArea", 3, {467, 306, 280, 166}, 8, nullptr, "書き込み可", ""},
    {"Label26", "Label", 3, {467, 274, 100, 20}, 9, "プロフィール：", "", ""},
    {"Label5", "Label", 2, {216, 430, 62, 22}, 9, "説得力：", "", ""},
    {"Label19", "Label", 3, {224, 432, 62, 22}, 10, "説得力：", "", ""},
    {"ImageWell5", "ImageWell", 4, {227, 272, 126, 114}, 0, "", "手下", ""},
    {"TextField7", "TextField", 4, {227, 405, 127, 21}, 1, "マール", "書き込み可", ""},
    {"Label29", "Label", 4, {464, 272, 100, 20}, 2, "プロフィール：", "", ""},
    {"Label20", "Label", 4, {227, 432, 62, 22}, 3, "説得力：", "", ""},
    {"TextArea4", "TextArea", 4, {464, 301, 280, 166}, 4, nullptr, "書き込み可", ""},
    {"garahadhp1", "TextField", 2, {290, 430, 69, 24}, 10, "50", "書き込み可", "HP"},
    {"garahadhp2", "TextField", 3, {282, 430, 69, 24}, 11, "60", "書き込み可", "HP"},
    {"garahadhp3", "TextField", 4, {285, 430, 69, 24}, 5, "80", "書き込み可", "HP"},
    {"PushButton4", "PushButton", 1, {366, 364, 80, 19}, 8, "説得", "説得します", ""},
    {"PushButton5", "PushButton", 2, {363, 291, 80, 19}, 11, "飴", "飴で釣ります", ""},
    {"PushButton6", "PushButton", 3, {363, 306, 80, 19}, 12, "飴", "飴で釣ります", ""},
    {"PushButton7", "PushButton", 4, {366, 301, 80, 19}, 6, "飴", "飴で釣ります", ""},
    {"PushButton8", "PushButton", 2, {363, 354, 80, 19}, 12, "説得", "説得します", ""},
    {"PushButton9", "PushButton", 3, {363, 369, 80, 19}, 13, "説得", "説得します", ""},
    {"PushButton10", "PushButton", 4, {366, 354, 80, 19}, 7, "説得", "説得します", ""},
    {"ImageWell7", "ImageWell", 5, {221, 267, 126, 114}, 0, "", "手下", ""},
    {"TextField9", "TextField", 5, {221, 391, 127, 21}, 1, "ナッシュ", "書き込み可", ""},
    {"Label21", "Label", 5, {221, 426, 62, 22}, 2, "説得力：", "", ""},
    {"garahadhp31", "TextField", 5, {278, 424, 69, 24}, 3, "100", "書き込み可", "HP"},
    {"PushButton11", "PushButton", 5, {359, 315, 80, 19}, 4, "絶望破", "すぐ終わります", ""},
    {"Label32", "Label", 5, {467, 274, 100, 20}, 5, "プロフィール：", "", ""},
    {"TextArea6", "TextArea", 5, {467, 306, 280, 166}, 6, nullptr, "書き込み可", ""},
    {"Label27", "Label", 0, {19, 150, 110, 20}, 14, "監禁トリオデータ", "", ""},
    {"Separator1", "Separator", 0, {8, 137, 148, 1}, 15, "", "", ""},
    {"Label28", "Label", 0, {185, 200, 479, 19}, 18, "以下から手下を選択して行動して下さい。", "", ""},
    {"Separator4", "Separator", 0, {185, 176, 547, 23}, 19, "", "", ""},
    {"Label30", "Label", 0, {374, 19, 100, 20}, 20, "プロフィール：", "", ""},
    {"TextArea0", "TextArea", 0, {374, 51, 364, 119}, 21, nullptr, "書き込み可", ""},
    {"ImageWell6", "ImageWell", 0, {4, 259, 187, 114}, 22, "", "監禁トリオ", ""},
    {"Label31", "Label", 0, {8, 385, 100, 20}, 23, "プロフィール：", "", ""},
    {"TextArea5", "TextArea", 0, {8, 405, 190, 99}, 25, nullptr, "書き込み可", ""},
    {"TextField8", "TextField", 0, {19, 200, 80, 22}, 26, "ソニ子", "書き込み可", ""},
};

// Profile texts by control name, with line breaks written as carriage returns. They are compared
// after conversion, since a text area gives its breaks back as line feeds.
const std::pair<const char*, const char*> kProfiles[] = {
    {"TextArea0", "本体は赤い竜の姿の魔王と言う設定だが本当は上から変わったゲームを作れと言われてやる気が無い勇者ネタでやったら妙に受けてしまって何度かリメイクさせられいるプログラマー。うっかりヴェルモランでキャラを抜かしてしまったため尻拭いをするはめに。切れるとゲームを「やってられるかー！」とぶち壊してしまう。"},
    {"TextArea5", "勇者が魔王を倒すと世界が消える事を知っているマッド少年+青いロボと魔女ッ子トリオ。消滅阻止のため勇者を監禁している。"},
    {"TextArea1", "魔王の手下で最も年少者。\rって言うか魔王が何か\r解っておらずお友達感覚で\r手下になっている。"},
    {"TextArea2", "魔王の手下だが\r顔が豆腐なため\r防御は全くなく\r説得力もあまり無い。\r何故か関西弁を喋る。"},
    {"TextArea3", "ハの字眉毛に\rエと言う顔の上に\r羽まである為\r蠅と呼ばれて困っている。"},
    {"TextArea4", "頭が電球の手下で本人もそれを気にしている。\r武力は高いが、このゲームでは無意味。とは言え説得力も大分ある。"},
    {"TextArea6", "魔王が危うく忘れる所だったチートレベルの部下。元々別世界で悪の組織を首領を倒したつもりで居たら逆に殺されここに至る。"},
};
// clang-format on

using ControlTableTest = MainWindowFixture;

// Reads a control's text back through the interface of its kind, in a form that can be compared
// with ExpectedControl::text. Kinds without a text give an empty string, which matches the empty
// text in their rows.
std::string displayedText(QWidget& control) {
    if (auto* field = dynamic_cast<platform::TextField*>(&control)) {
        return platform::GetFieldText(*field);
    }
    if (auto* button = dynamic_cast<QPushButton*>(&control)) {
        return button->text().toStdString();
    }
    if (auto* panel = dynamic_cast<platform::TabPanel*>(&control)) {
        // The captions are joined with carriage returns because the table writes the panel's five
        // tabs as one such string.
        QStringList tabs;
        for (int i = 0; i < panel->count(); ++i) {
            tabs << panel->tabText(i);
        }
        return tabs.join(QLatin1Char('\r')).toStdString();
    }
    if (auto* area = dynamic_cast<platform::TextArea*>(&control)) {
        return area->toPlainText().toStdString();
    }
    if (auto* label = dynamic_cast<QLabel*>(&control)) {
        return label->text().toStdString();
    }
    return "";  // an image well or a separator
}

// What a label or a text area shows for a text: a carriage return breaks the line.
std::string shown(const char* text) {
    return platform::forDisplay(QString::fromUtf8(text)).toStdString();
}

// Names the platform class of a control as kExpected spells it. The first cast that succeeds
// decides, and a control of no listed kind gives "?", which matches no row.
const char* kindOf(QWidget& control) {
    using namespace platform;
    if (dynamic_cast<ImageWell*>(&control))
        return "ImageWell";
    if (dynamic_cast<TextField*>(&control))
        return "TextField";
    if (dynamic_cast<Label*>(&control))
        return "Label";
    if (dynamic_cast<TextArea*>(&control))
        return "TextArea";
    if (dynamic_cast<PushButton*>(&control))
        return "PushButton";
    if (dynamic_cast<Separator*>(&control))
        return "Separator";
    if (dynamic_cast<TabPanel*>(&control))
        return "TabPanel";
    return "?";
}

// The focus order is checked page by page in MainWindowTest.
TEST_F(ControlTableTest, everyControlStandsWhereTheDesignPutsItWithItsTexts) {
    // This has to stop the test on a mismatch, because the loop uses the same index for the
    // registry and for kExpected.
    ASSERT_EQ(window->controls().size(), std::size(kExpected));
    for (std::size_t i = 0; i < std::size(kExpected); ++i) {
        const ExpectedControl& e = kExpected[i];
        SCOPED_TRACE(e.name);
        platform::Control* registered = window->controls()[i];
        QWidget& control = platform::Widget(*registered);
        EXPECT_EQ(control.objectName().toStdString(), e.name);
        // The registry must give the same object by name as by position; a second control under
        // the same name would make one of the two lookups differ.
        EXPECT_EQ(window->FindControl(e.name), registered);
        EXPECT_STREQ(kindOf(control), e.kind);
        // Pages 1 to 5 are tab indexes 0 to 4. A page 0 control should show whichever tab is
        // selected, so the first will do for it.
        window->TabPanel1().setCurrentIndex(e.page == 0 ? 0 : e.page - 1);
        EXPECT_TRUE(control.isVisible());
        if (e.page != 0) {
            // A page number used as a tab index selects the following page, and the remainder
            // wraps the last one round: page 1 gives index 1, which is page 2, and page 5 gives
            // index 0, which is page 1.
            window->TabPanel1().setCurrentIndex(e.page % 5);
            EXPECT_FALSE(control.isVisible()) << "on another page";
        }
        EXPECT_EQ(control.geometry(), e.geometry);
        // Controls on a page are children of the content widget and not of the tab panel, so the
        // panel does not hide them by itself when the tab changes. The two visibility checks above
        // cover that switching.
        EXPECT_EQ(control.parentWidget(), &widget().content());
        if (e.text != nullptr) {
            // Fields, buttons and tab captions must keep their text unchanged, carriage returns
            // included: TextField3 ends in one. Labels show the converted text, so Label2 is
            // compared with its break already turned into the display form.
            const bool exact = dynamic_cast<QLineEdit*>(&control) ||
                               dynamic_cast<QPushButton*>(&control) ||
                               dynamic_cast<QTabWidget*>(&control);
            EXPECT_EQ(displayedText(control), exact ? e.text : shown(e.text));
        }
        EXPECT_EQ(control.toolTip().toStdString(), e.help);
        if (auto* field = dynamic_cast<QLineEdit*>(&control)) {
            EXPECT_EQ(field->placeholderText().toStdString(), e.cue);
            EXPECT_FALSE(field->isReadOnly());
        }
    }
}

// Tab visits the fields, areas, buttons and the tab panel of the window by TabIndex, and
// after the panel those of the selected page by theirs.
TEST_F(ControlTableTest, tabVisitsEveryPageInTheOrderOfTheDesign) {
    // Image wells, labels and separators are left out of the expected walk, so a Tab stop on one
    // of them makes the test fail.
    const auto takesFocus = [](const ExpectedControl& e) {
        return std::string_view(e.kind) != "ImageWell" && std::string_view(e.kind) != "Label" &&
               std::string_view(e.kind) != "Separator";
    };
    // Gives the rows of one page sorted by tabIndex. The pointers refer to kExpected itself, so
    // they stay valid.
    const auto byTabIndex = [](int page) {
        std::vector<const ExpectedControl*> controls;
        for (const ExpectedControl& e : kExpected) {
            if (e.page == page) {
                controls.push_back(&e);
            }
        }
        std::stable_sort(controls.begin(), controls.end(),
                         [](const auto* a, const auto* b) { return a->tabIndex < b->tabIndex; });
        return controls;
    };
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        std::vector<std::string> expected;
        for (const ExpectedControl* e : byTabIndex(0)) {
            if (takesFocus(*e)) {
                expected.push_back(e->name);
            }
            // The selected page's controls go in right after the panel, before the rest of page 0.
            // For page 1 the walk is TextField1, isyutohp, TextField3, bosshp, TabPanel1, then
            // TextField2, PushButton3, garahadhp, TextArea1, PushButton4, and last TextArea0,
            // TextArea5, TextField8.
            if (std::string_view(e->kind) == "TabPanel") {
                for (const ExpectedControl* onPage : byTabIndex(page)) {
                    if (takesFocus(*onPage)) {
                        expected.push_back(onPage->name);
                    }
                }
            }
        }
        // The page is turned before the focus is set, so that the walk starts from the first field
        // with the right controls visible; Qt passes over hidden widgets when Tab is pressed.
        window->TabPanel1().setCurrentIndex(page - 1);
        platform::Widget(*window->FindControl(expected.front())).setFocus();
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            // The panel takes the focus through its tab bar.
            QWidget* named = qobject_cast<QTabBar*>(focus) ? focus->parentWidget() : focus;
            // The name is noted before the key is sent, so the first entry is the control focused
            // above, and the target of the last Tab is not compared.
            seen.push_back(named->objectName().toStdString());
            // The text areas get this key as well, so the walk gets past them only if Tab moves
            // the focus there instead of typing a tab character.
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        EXPECT_EQ(seen, expected);
    }
}

// Expands the window's own list of controls, so a control added to that list is checked here with
// no new code. The list must run in the order of kExpected, since index walks both together.
TEST_F(ControlTableTest, everyAccessorReturnsItsOwnControlOfItsKind) {
    std::set<std::string> names;
    std::size_t index = 0;
// The reference to platform::Kind makes the compiler check the accessor's return type, while the
// name is checked at run time. The trailing dots take the list's other arguments, which are not
// needed here.
#define CHECK_ACCESSOR(Kind, Name, ...)                         \
    {                                                           \
        platform::Kind& control = window->Name();               \
        EXPECT_EQ(control.objectName(), QStringLiteral(#Name)); \
        EXPECT_STREQ(kExpected[index].name, #Name);             \
        EXPECT_STREQ(kExpected[index].kind, #Kind);             \
        names.insert(#Name);                                    \
        ++index;                                                \
    }
    VELMORAN_MAIN_WINDOW(CHECK_ACCESSOR)
#undef CHECK_ACCESSOR
    EXPECT_EQ(index, std::size(kExpected));
    // A name listed twice would leave the set smaller than the table, even with the right number
    // of accessors.
    EXPECT_EQ(names.size(), std::size(kExpected));
}

// Covers the two ways an accessor can fail: no control under its name, and a control of another
// kind under it. Both must throw and neither may return a wrongly typed reference.
TEST(ControlAccessors, raiseTheNilObjectExceptionWhenTheControlIsMissingOrOfAnotherKind) {
    ui::MeinWindow bare;  // never built: its registry is empty
    EXPECT_THROW(bare.TextField1(), platform::NilObjectException);
    // Registers a label under the very name that TextField8() looks for, so the lookup by name
    // succeeds and only the kind is wrong.
    bare.NewControl(platform::ControlKind::Label, "TextField8");
    try {
        bare.TextField8();
        FAIL() << "a label passed for a text field";
    } catch (const platform::NilObjectException& e) {
        // The exception carries the name asked for, even though a control of that name exists.
        EXPECT_EQ(e.missingName(), "TextField8");
    }
}

TEST_F(ControlTableTest, theProfilesKeepTheirTextAndShowTheirLineBreaks) {
    for (const auto& [name, text] : kProfiles) {
        SCOPED_TRACE(name);
        auto& area = control<platform::TextArea>(name);
        // QTextEdit returns its line breaks as line feeds, so the expected text is converted. A
        // carriage return shown as anything but a line break would make the two differ.
        EXPECT_EQ(area.toPlainText(),
                  QString::fromUtf8(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        EXPECT_FALSE(area.isReadOnly());
    }
}

TEST_F(ControlTableTest, minionProfilesShowAtSize20AndTheOthersAtTheDefault) {
    for (const char* name : {"TextArea1", "TextArea2", "TextArea3", "TextArea4", "TextArea6"}) {
        EXPECT_EQ(control<platform::TextArea>(name).font().pixelSize(), 20) << name;
    }
    // The default is the size the layout was drawn for, in the desktop's family.
    const QWidget* others[] = {
        &control<platform::TextArea>("TextArea0"), &control<platform::TextArea>("TextArea5"),
        &control<platform::Label>("Label2"), &control<platform::TextField>("TextField1")};
    for (const QWidget* other : others) {
        EXPECT_EQ(other->font().pixelSize(), platform::kDesignTextPixels)
            << other->objectName().toStdString();
        EXPECT_EQ(other->font().families().value(0), QApplication::font().family())
            << other->objectName().toStdString();
    }
}

TEST_F(ControlTableTest, labelsBesideValueFieldsShareOneAlignmentAndAllOthersAnother) {
    const std::set<std::string> besideFields = {"Label1",  "Label3",  "Label4", "Label5",
                                                "Label19", "Label20", "Label21"};
    // Only the grouping is tested: the labels named here must agree with one another, the rest
    // must agree among themselves, and the two alignments must differ. Which alignment each group
    // has is left open.
    std::set<int> beside, others;
    for (platform::Control* control : window->controls()) {
        if (auto* label = dynamic_cast<QLabel*>(control)) {
            const bool isBeside = besideFields.count(label->objectName().toStdString()) > 0;
            (isBeside ? beside : others).insert(static_cast<int>(label->alignment()));
            // Plain text keeps Qt from reading a label's characters as markup.
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
    EXPECT_EQ(beside.size(), 1u);
    EXPECT_EQ(others.size(), 1u);
    EXPECT_NE(*beside.begin(), *others.begin());
}

// Asks Qt's accessibility interface, which screen readers use, and not the widgets' own
// properties. A sample of fields is compared word for word, then all editable controls are checked
// for a name that is present and unique.
TEST_F(ControlTableTest, screenReadersHearEachFieldByWhoseItIsAndEachHelpTag) {
    const std::pair<const char*, const char*> fields[] = {
        {"TextField1", "魔王の名前"},
        {"isyutohp", "魔王の怒りの塩梅"},
        {"TextField3", "監禁トリオの二人の名前"},
        {"TextField8", "監禁トリオの三人目の名前"},
        {"bosshp", "監禁トリオの説得具合"},
        {"TextField2", "手下1の名前"},
        {"garahadhp", "手下1の説得力"},
        {"TextField9", "手下5の名前"},
        {"garahadhp31", "手下5の説得力"},
        {"TextArea0", "魔王のプロフィール"},
        {"TextArea6", "手下5のプロフィール"},
    };
    for (const auto& [name, spoken] : fields) {
        QAccessibleInterface* access =
            QAccessible::queryAccessibleInterface(&platform::Widget(*window->FindControl(name)));
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->text(QAccessible::Name).toStdString(), spoken) << name;
        // The spoken description is the same help text that kExpected lists for the tooltip.
        EXPECT_EQ(access->text(QAccessible::Description).toStdString(), "書き込み可") << name;
    }
    // Every field a player can edit has a name of its own, and no two share one.
    std::set<QString> names;
    for (platform::Control* registered : window->controls()) {
        QWidget* control = &platform::Widget(*registered);
        // QLineEdit covers the one-line fields and QTextEdit the profile areas, which take input
        // too.
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QTextEdit*>(control)) {
            const QString name =
                QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
            EXPECT_TRUE(names.insert(name).second) << name.toStdString();
        }
    }
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(&window->PushButton11());
    // Buttons speak their help tag as well, here the one listed for PushButton11.
    EXPECT_EQ(button->text(QAccessible::Description).toStdString(), "すぐ終わります");
}

}  // namespace
