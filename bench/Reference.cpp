// The same main window written directly against Qt, with none of the game's layers: what
// the game's start-up is measured against.

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/FirstFrame.h"

namespace {

class PictureWidget : public QWidget {
public:
    PictureWidget(QImage image, QWidget* parent) : QWidget(parent), m_image(std::move(image)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (m_image.isNull()) {
            return;
        }
        QRect target(QPoint(0, 0), m_image.size().scaled(size(), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_image);
    }

private:
    QImage m_image;
};

enum class Kind { Picture, Line, Label, Text, Button, Rule, Tabs };

// page 0 is the window itself, 1 to 5 the pages of the tab widget; positions are in window
// coordinates either way, as in the game.
struct Row {
    const char* name;
    Kind kind;
    int page;
    int left, top, width, height;
    const char* text = "";  // text, caption, tab titles or picture file
    const char* tip = "";
    const char* cue = "";
    bool rightAligned = false;
    int pixelSize = 0;
    const char* buddy = "";
};

constexpr const char* kWritable = "書き込み可";
constexpr const char* kProfile = "プロフィール：";
constexpr const char* kPower = "説得力：";
constexpr const char* kMinion = "手下";
constexpr const char* kCandy = "飴で釣ります";
constexpr const char* kPersuade = "説得します";

// The game's own texts, so both shape and draw the same glyphs.
constexpr const char* kBossText =
    "本体は赤い竜の姿の魔王と言う設定だが本当は上から変わったゲームを作れと言われてやる気が無い勇者"
    "ネタでやったら妙に受けてしまって何度かリメイクさせられいるプログラマー。うっかりヴェルモランで"
    "キャラを抜かしてしまったため尻拭いをするはめに。切れるとゲームを「やってられるかー！」とぶち壊"
    "してしまう。";
constexpr const char* kTrioText =
    "勇者が魔王を倒すと世界が消える事を知っているマッド少年+"
    "青いロボと魔女ッ子トリオ。消滅阻止のため"
    "勇者を監禁している。";

const std::array<Row, 58> kRows = {{
    {"ImageWell1", Kind::Picture, 0, 19, 11, 126, 114, "mao.jpg", "主人公"},
    {"TextField1", Kind::Line, 0, 185, 11, 133, 19, "ギルディス", kWritable, "主人公"},
    {"isyutohp", Kind::Line, 0, 285, 86, 55, 20, "30", kWritable, "HP"},
    {"Label1", Kind::Label, 0, 185, 88, 87, 22, "怒りの塩梅：", "", "", true, 0, "isyutohp"},
    {"Label2", Kind::Label, 0, 185, 29, 169, 47, "「全く魔王軍が\n勇者を救出とかあり得ん！」"},
    {"TextField3", Kind::Line, 0, 19, 176, 148, 23, "メガネ君&ロールちゃん\r", kWritable, "bossna"},
    {"bosshp", Kind::Line, 0, 93, 231, 73, 22, "0", kWritable, "HP"},
    {"Label3", Kind::Label, 0, 19, 233, 62, 22, "説得具合：", "", "", true, 0, "bosshp"},
    {"TabPanel1", Kind::Tabs, 0, 210, 222, 546, 275, "手下1\n手下2\n手下3\n手下4\n手下5",
     "タブを選んで行動します"},
    {"ImageWell3", Kind::Picture, 1, 221, 269, 126, 114, "kamomiru.jpg", kMinion},
    {"ImageWell4", Kind::Picture, 2, 216, 263, 126, 114, "sikaku.jpg", kMinion},
    {"TextField2", Kind::Line, 1, 216, 399, 127, 21, "カモミール", kWritable},
    {"PushButton3", Kind::Button, 1, 366, 297, 80, 19, "飴", kCandy},
    {"Label4", Kind::Label, 1, 210, 430, 62, 22, kPower, "", "", true, 0, "garahadhp"},
    {"garahadhp", Kind::Line, 1, 273, 428, 69, 24, "10", kWritable, "HP"},
    {"TextField5", Kind::Line, 2, 216, 389, 127, 21, "シカク", kWritable},
    {"ImageWell2", Kind::Picture, 3, 224, 274, 126, 114, "nikkusu.jpg", kMinion},
    {"TextField6", Kind::Line, 3, 224, 403, 127, 21, "ニックス", kWritable},
    {"TextArea1", Kind::Text, 1, 458, 297, 280, 166,
     "魔王の手下で最も年少者。\nって言うか魔王が何か\n解っておらずお友達感覚で\n手下になっている。",
     kWritable, "", false, 20},
    {"Label16", Kind::Label, 1, 458, 266, 100, 20, kProfile},
    {"Label18", Kind::Label, 2, 447, 267, 100, 20, kProfile},
    {"TextArea2", Kind::Text, 2, 455, 291, 280, 166,
     "魔王の手下だが\n顔が豆腐なため\n防御は全くなく\n説得力もあまり無い。\n何故か関西弁を喋る。",
     kWritable, "", false, 20},
    {"TextArea3", Kind::Text, 3, 467, 306, 280, 166,
     "ハの字眉毛に\nエと言う顔の上に\n羽まである為\n蠅と呼ばれて困っている。", kWritable, "", false,
     20},
    {"Label26", Kind::Label, 3, 467, 274, 100, 20, kProfile},
    {"Label5", Kind::Label, 2, 216, 430, 62, 22, kPower, "", "", true, 0, "garahadhp1"},
    {"Label19", Kind::Label, 3, 224, 432, 62, 22, kPower, "", "", true, 0, "garahadhp2"},
    {"ImageWell5", Kind::Picture, 4, 227, 272, 126, 114, "maru.jpg", kMinion},
    {"TextField7", Kind::Line, 4, 227, 405, 127, 21, "マール", kWritable},
    {"Label29", Kind::Label, 4, 464, 272, 100, 20, kProfile},
    {"Label20", Kind::Label, 4, 227, 432, 62, 22, kPower, "", "", true, 0, "garahadhp3"},
    {"TextArea4", Kind::Text, 4, 464, 301, 280, 166,
     "頭が電球の手下で本人もそれを気にしている。\n"
     "武力は高いが、このゲームでは無意味。とは言え説得力も大分ある。",
     kWritable, "", false, 20},
    {"garahadhp1", Kind::Line, 2, 290, 430, 69, 24, "50", kWritable, "HP"},
    {"garahadhp2", Kind::Line, 3, 282, 430, 69, 24, "60", kWritable, "HP"},
    {"garahadhp3", Kind::Line, 4, 285, 430, 69, 24, "80", kWritable, "HP"},
    {"PushButton4", Kind::Button, 1, 366, 364, 80, 19, "説得", kPersuade},
    {"PushButton5", Kind::Button, 2, 363, 291, 80, 19, "飴", kCandy},
    {"PushButton6", Kind::Button, 3, 363, 306, 80, 19, "飴", kCandy},
    {"PushButton7", Kind::Button, 4, 366, 301, 80, 19, "飴", kCandy},
    {"PushButton8", Kind::Button, 2, 363, 354, 80, 19, "説得", kPersuade},
    {"PushButton9", Kind::Button, 3, 363, 369, 80, 19, "説得", kPersuade},
    {"PushButton10", Kind::Button, 4, 366, 354, 80, 19, "説得", kPersuade},
    {"ImageWell7", Kind::Picture, 5, 221, 267, 126, 114, "nasyu.jpg", kMinion},
    {"TextField9", Kind::Line, 5, 221, 391, 127, 21, "ナッシュ", kWritable},
    {"Label21", Kind::Label, 5, 221, 426, 62, 22, kPower, "", "", true, 0, "garahadhp31"},
    {"garahadhp31", Kind::Line, 5, 278, 424, 69, 24, "100", kWritable, "HP"},
    {"PushButton11", Kind::Button, 5, 359, 315, 80, 19, "絶望破", "すぐ終わります"},
    {"Label32", Kind::Label, 5, 467, 274, 100, 20, kProfile},
    {"TextArea6", Kind::Text, 5, 467, 306, 280, 166,
     "魔王が危うく忘れる所だったチートレベルの部下。元々別世界で悪の組織を首領を倒したつもりで居た"
     "ら"
     "逆に殺されここに至る。",
     kWritable, "", false, 20},
    {"Label27", Kind::Label, 0, 19, 150, 110, 20, "監禁トリオデータ"},
    {"Separator1", Kind::Rule, 0, 8, 137, 148, 1},
    {"Label28", Kind::Label, 0, 185, 200, 479, 19, "以下から手下を選択して行動して下さい。"},
    {"Separator4", Kind::Rule, 0, 185, 176, 547, 23},
    {"Label30", Kind::Label, 0, 374, 19, 100, 20, kProfile},
    {"TextArea0", Kind::Text, 0, 374, 51, 364, 119, kBossText, kWritable},
    {"ImageWell6", Kind::Picture, 0, 4, 259, 187, 114, "torio.jpg", "監禁トリオ"},
    {"Label31", Kind::Label, 0, 8, 385, 100, 20, kProfile},
    {"TextArea5", Kind::Text, 0, 8, 405, 190, 99, kTrioText, kWritable},
    {"TextField8", Kind::Line, 0, 19, 200, 80, 22, "ソニ子", kWritable},
}};

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QWidget* makeControl(const Row& row, QWidget* parent, const QDir& pictures) {
    switch (row.kind) {
        case Kind::Picture:
            return new PictureWidget(QImage(pictures.filePath(text(row.text))), parent);
        case Kind::Line: {
            auto* line = new QLineEdit(text(row.text), parent);
            line->setPlaceholderText(text(row.cue));
            return line;
        }
        case Kind::Label: {
            auto* label = new QLabel(text(row.text), parent);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment((row.rightAligned ? Qt::AlignRight : Qt::AlignLeft) |
                                Qt::AlignVCenter);
            return label;
        }
        case Kind::Text: {
            auto* area = new QTextEdit(parent);
            area->setAcceptRichText(false);
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            if (row.pixelSize > 0) {
                QFont font = area->font();
                font.setPixelSize(row.pixelSize);
                area->setFont(font);
            }
            area->setPlainText(text(row.text));
            return area;
        }
        case Kind::Button:
            return new QPushButton(text(row.text), parent);
        case Kind::Rule: {
            auto* rule = new QFrame(parent);
            rule->setFrameShape(QFrame::HLine);
            rule->setFrameShadow(QFrame::Plain);
            rule->setForegroundRole(QPalette::Mid);
            return rule;
        }
        case Kind::Tabs: {
            auto* tabs = new QTabWidget(parent);
            for (const QString& title : text(row.text).split(QLatin1Char('\n'))) {
                tabs->addTab(new QWidget, title);
            }
            return tabs;
        }
    }
    return nullptr;
}

void addMenus(QMainWindow& window) {
    QMenu* file = window.menuBar()->addMenu(text("ファイル"));
    QObject::connect(file->addAction(text("終了"), QKeySequence(QKeySequence::Quit)),
                     &QAction::triggered, qApp, &QCoreApplication::quit);
    QMenu* edit = window.menuBar()->addMenu(text("編集"));
    edit->addAction(text("元に戻す"), QKeySequence(QKeySequence::Undo));
    edit->addSeparator();
    edit->addAction(text("カット"), QKeySequence(QKeySequence::Cut));
    edit->addAction(text("コピー"), QKeySequence(QKeySequence::Copy));
    edit->addAction(text("貼り付け"), QKeySequence(QKeySequence::Paste));
    edit->addAction(text("削除"));
    edit->addSeparator();
    edit->addAction(text("すべてを選択"), QKeySequence(QKeySequence::SelectAll));
}

// Page controls go on the pages; this is where a page's top left corner lands in the
// window, close enough for a tab bar of the default style.
constexpr QPoint kPageOrigin(212, 248);

void buildWindow(QMainWindow& window) {
    window.setWindowTitle(text("メインページ"));
    window.setPalette(QApplication::style()->standardPalette());
    auto* content = new QWidget;
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, Qt::white);
    content->setPalette(palette);
    content->setAutoFillBackground(true);
    window.setCentralWidget(content);
    addMenus(window);

    const QDir pictures(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
    QTabWidget* tabs = nullptr;
    std::map<std::string, QWidget*> byName;
    for (const Row& row : kRows) {
        QWidget* parent = row.page == 0 ? content : tabs->widget(row.page - 1);
        const QPoint origin = row.page == 0 ? QPoint(0, 0) : kPageOrigin;
        QWidget* control = makeControl(row, parent, pictures);
        control->setObjectName(text(row.name));
        control->setGeometry(
            QRect(QPoint(row.left, row.top) - origin, QSize(row.width, row.height)));
        control->setToolTip(text(row.tip));
        if (row.kind == Kind::Tabs) {
            tabs = static_cast<QTabWidget*>(control);
        }
        byName[row.name] = control;
    }
    for (const Row& row : kRows) {
        if (*row.buddy != '\0') {
            static_cast<QLabel*>(byName.at(row.name))->setBuddy(byName.at(row.buddy));
        }
    }

    window.resize(777, 517 + window.menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), window.size());
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::int64_t start = bench::ProcessStart();
    const double mainMs = bench::MillisecondsSince(start);
    QApplication application(argc, argv);
    const double applicationMs = bench::MillisecondsSince(start);
    bench::FirstFrameWatch watch(text("メインページ"), start);
    application.installEventFilter(&watch);
    int status = 0;
    {
        QMainWindow window;
        buildWindow(window);
        window.show();
        status = QApplication::exec();
    }
    application.removeEventFilter(&watch);
    bench::PrintTimes(mainMs, applicationMs, watch, "");
    return status;
}
