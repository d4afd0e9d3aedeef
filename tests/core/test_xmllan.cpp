/*
 * Tests for the TXMLLan language engine: look-ups of form items, paragraphs, messages and table
 * texts, the fallbacks to English.xml beside the file and to the built-in English, reloading and
 * read-ahead, translating a TForm's owned widgets, and refusing hostile files. Most tests open an
 * engine on a path or on bytes in memory. They then either query it directly or call TranslateForm
 * on a TestForm, whose widgets carry design-time texts, and compare widget state afterwards.
 * Sections are addressed by number: 0 for form texts, 1 for messages and 2 for tables. The element
 * index is checked against a whole-file read, using keys collected from the same bytes by a
 * QXmlStreamReader of the test's own.
 */
#include "core/XMLLan.h"
#include "core/FormBase.h"
#include "core/widgets/StdControls.h"
#include "platform/DialogService.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include "core/widgets/RichEditNew.h"
#include <QXmlStreamReader>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace {

// Concatenates with the compiled-in KVS_TEST_DATA_DIR as adjacent string literals, so that macro
// must expand to a string literal.
QString fixture(const char* name) {
    return QStringLiteral(KVS_TEST_DATA_DIR "/core/fixtures/lang/") + QString::fromUtf8(name);
}

// A form with one component of each kind the engine treats, with design-time texts.
struct TestForm {
    // Owns the form. Every widget below is parented to it, or to one of its widgets, or is
    // reparented by addTab, so the raw pointers stay valid only while this pointer lives.
    std::unique_ptr<TForm> form;
    QLabel* labTitle;
    QLabel* labHead;
    QPushButton* skbKTN;
    QComboBox* cbxMount;
    QComboBox* cbxKeep;
    QPlainTextEdit* mem2Welcome;
    QPlainTextEdit* mem7Ok;
    QPlainTextEdit* memNotes;
    QTableWidget* sgData;
    QFrame* panTop;
    QTabWidget* pcMain;
    QWidget* tsFirst;
    QTreeWidget* lvUnits;
    QTableView* dbgScheme;
    QStandardItemModel* schemeModel;
    QRadioButton* rbLeft;
    QGroupBox* gbOptions;
    TRichEdit* reNote;
    QLineEdit* edValue;

    // Each widget is registered through own() with a name and a kind flag. The names are what item
    // keys such as labTitle.Caption begin with. skinTag goes only to the skin button, where the
    // series-hint test varies it.
    explicit TestForm(const QString& name, int skinTag = 0) : form(std::make_unique<TForm>(name)) {
        TForm* f = form.get();
        labTitle = f->own(new QLabel(QStringLiteral("design title"), f), QStringLiteral("labTitle"), vkLabel);
        // A 17-point bold title lets the font test check that translation sets only the family and
        // keeps the size and the boldness.
        QFont big = labTitle->font();
        big.setPointSize(17);
        big.setBold(true);
        labTitle->setFont(big);
        labHead = f->own(new QLabel(QStringLiteral("design head"), f), QStringLiteral("labHead"), vkLabel);
        // skinTag is passed as own()'s fourth argument; the series-button test uses 5 and 0 and
        // expects different hints.
        skbKTN = f->own(new QPushButton(QStringLiteral("design KTN"), f), QStringLiteral("SkbKTN"),
                        vkSkinButton, skinTag);
        cbxMount = f->own(new QComboBox(f), QStringLiteral("cbxMount"), vkComboBox);
        // An editable QComboBox gets a completer from Qt, so the combo test can check that
        // refilling leaves none.
        cbxMount->setEditable(true);
        cbxMount->addItems({QStringLiteral("a"), QStringLiteral("b")});
        // cbxKeep has entries but no count in the fixture; the combo test expects it to keep x and
        // y.
        cbxKeep = f->own(new QComboBox(f), QStringLiteral("cbxKeep"), vkComboBox);
        cbxKeep->addItems({QStringLiteral("x"), QStringLiteral("y")});
        // The tests treat mem2Welcome and mem7Ok as the wizard's memos, which take their lines
        // only from the file, while memNotes keeps its design text.
        mem2Welcome = f->own(new QPlainTextEdit(QStringLiteral("design welcome"), f),
                             QStringLiteral("mem2Welcome"), vkMemo);
        mem7Ok = f->own(new QPlainTextEdit(QStringLiteral("design ok"), f), QStringLiteral("mem7Ok"), vkMemo);
        memNotes =
            f->own(new QPlainTextEdit(QStringLiteral("design notes"), f), QStringLiteral("memNotes"), vkMemo);
        // A 2 by 2 grid with only cell (0,0) filled; translation is expected to create the cells
        // the file names and leave this one.
        sgData = f->own(new QTableWidget(2, 2, f), QStringLiteral("sgData"), vkStringGrid);
        sgData->setItem(0, 0, new QTableWidgetItem(QStringLiteral("design 0,0")));
        // The panel's caption lives in the dynamic property Caption, which is where the tests read
        // the translated text from.
        panTop = f->own(new QFrame(f), QStringLiteral("panTop"), vkPanel);
        panTop->setProperty("Caption", QStringLiteral("design panel"));
        // The tab widget is registered before its sheet; the first tab has no owned name, so only
        // the second tab, tsFirst, is translated.
        pcMain = f->own(new QTabWidget(f), QStringLiteral("pcMain"), vkPageControl);
        tsFirst = f->own(new QWidget, QStringLiteral("tsFirst"), vkTabSheet);
        // An unnamed first page puts tsFirst at tab index 1, so translation has to find the
        // sheet's index rather than assume 0.
        pcMain->addTab(new QWidget, QStringLiteral("page zero"));
        pcMain->addTab(tsFirst, QStringLiteral("design tab"));
        // Two columns and two rows; after translation the first row's N is expected to stay and
        // the second row's unit text to become mm.
        lvUnits = f->own(new QTreeWidget(f), QStringLiteral("lvUnits"), vkListView);
        lvUnits->setHeaderLabels({QStringLiteral("c0"), QStringLiteral("c1")});
        new QTreeWidgetItem(lvUnits, {QStringLiteral("Force"), QStringLiteral("N")});
        new QTreeWidgetItem(lvUnits, {QStringLiteral("Stroke"), QStringLiteral("design unit")});
        dbgScheme = f->own(new QTableView(f), QStringLiteral("dbgScheme"), vkDBGrid);
        // The model has two columns and no rows and is parented to the view, so it is freed with
        // it; only its column 1 header is checked.
        schemeModel = new QStandardItemModel(0, 2, dbgScheme);
        dbgScheme->setModel(schemeModel);
        rbLeft = f->own(new QRadioButton(QStringLiteral("design left"), f), QStringLiteral("rbLeft"),
                        vkRadioButton);
        gbOptions = f->own(new QGroupBox(QStringLiteral("design options"), f), QStringLiteral("gbOptions"),
                           vkGroupBox);
        // Registered with two kind flags OR'd together; translation leaves the rich text as
        // designed but gives it a hint.
        reNote = f->own(new TRichEdit(f), QStringLiteral("reNote"), vkRichEdit | vkrichEditNew);
        reNote->setText(QStringLiteral("design rich"));
        // A line edit holding a number: the tests expect it to get the file's font family but no
        // mouse-move handler.
        edValue = f->own(new QLineEdit(QStringLiteral("12.5"), f), QStringLiteral("edValue"), vkEdit);
    }

    // Copies the item texts in order, so whole combo contents compare as one list.
    QStringList entries(QComboBox* c) const {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
};

// Records the sender of each MouseMoveHandler call. The lambda captures this, so the log must stay
// alive for as long as the handler can fire.
struct HandlerLog {
    QList<QObject*> senders;
    MouseMoveHandler handler() {
        return [this](QObject* sender) { senders << sender; };
    }
};

} // namespace

// --- look-ups -------------------------------------------------------------------------------------

TEST(XMLLanLookup, MessageTextsByChildNodes) {
    // Each case gives a message ID and the text built from the children of its element; the
    // comments beside them state the rules.
    TXMLLan lan(fixture("forms.xml"));
    ASSERT_TRUE(lan.isOpen());
    const struct {
        const char* id;
        QString expected;
    } cases[] = {
        {"MSGPLAIN", QStringLiteral("Plain text")},      // first element of a name wins
        {"MSGTWO", QStringLiteral("a\rb")},              // indentation between children is no node
        {"MSGMIXED", QStringLiteral("first\r\rsecond")}, // the empty <br/> is a node of its own
        {"MSGEMPTY", QString()},
        {"MSGSEP", QStringLiteral(" ~ ")}, // blanks of text-only content are kept
        {"MSGUTF", QString::fromUtf8("Ölstand ≤ 5 µm")},
        {"MSGNOPE", QStringLiteral("MSGNOPE")},   // missing: the ID itself
        {"msgplain", QStringLiteral("msgplain")}, // names are compared with their case
    };
    // The ID is streamed into the failure message, so a broken case names itself.
    for (const auto& c : cases)
        EXPECT_EQ(lan.GetMessageText(QString::fromLatin1(c.id)), c.expected) << c.id;
}

TEST(XMLLanLookup, ItemsParasTablesAndPositions) {
    TXMLLan lan(fixture("forms.xml"));
    ASSERT_TRUE(lan.isOpen());
    // Font name and character set come from the form-texts section; the character set is read as
    // an integer.
    EXPECT_EQ(lan.fontName(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(lan.charSet(), 134);

    // Item look-ups need an exact form name and item name; a wrong case or an unknown form gives
    // an empty string, not the key.
    EXPECT_EQ(lan.GetItemValue("FrmMainShell", "labTitle.Caption"), QStringLiteral("Main title"));
    EXPECT_EQ(lan.GetItemValue("FrmMainShell", "labtitle.Caption"), QString());
    EXPECT_EQ(lan.GetItemValue("FrmNowhere", "labTitle.Caption"), QString());
    EXPECT_EQ(lan.GetItemValue("Frmpringdetael3", "labHead.Caption"), QString()); // only forms map it
    // Paragraphs are found by ParaId within their element; an unknown ID, or a form element
    // without that paragraph, gives an empty string.
    EXPECT_EQ(lan.GetParaValue("SeriesItems", "12"), QStringLiteral("Stroke"));
    EXPECT_EQ(lan.GetParaValue("SeriesItems", "13"), QString());
    EXPECT_EQ(lan.GetParaValue("FrmMainShell", "12"), QString());

    // A table text is addressed by table element, row key and column name; a missing row or table
    // gives an empty string.
    EXPECT_EQ(lan.GetTableText("UnitCategory", "62", "UnitName"), QStringLiteral("mm"));
    EXPECT_EQ(lan.GetTableText("UnitCategory", "62", "UnitNameExt"), QStringLiteral("millimetre"));
    EXPECT_EQ(lan.GetTableText("UnitCategory", "63", "UnitName"), QString());
    EXPECT_EQ(lan.GetTableText("NoTable", "62", "UnitName"), QString());

    // FindElementIndex counts within one section. A name in another section (FrmOther asked in
    // section 1) or a section number out of range (3) gives -1.
    EXPECT_EQ(lan.FindElementIndex("FrmOther", 0), 1);
    EXPECT_EQ(lan.FindElementIndex("MSGTWO", 1), 1);
    EXPECT_EQ(lan.FindElementIndex("UnitCategory", 2), 0);
    EXPECT_EQ(lan.FindElementIndex("FrmOther", 1), -1);
    EXPECT_EQ(lan.FindElementIndex("FrmOther", 3), -1);
    // FindItemIndex takes an element index from FindElementIndex; -1 or an index beyond the
    // elements gives -1 instead of reading past them.
    EXPECT_EQ(lan.FindItemIndex(0, "SkbKTN.Hint"), 3);
    EXPECT_EQ(lan.FindItemIndex(0, "labTitle.Caption"), 0);
    EXPECT_EQ(lan.FindItemIndex(-1, "labTitle.Caption"), -1);
    EXPECT_EQ(lan.FindItemIndex(99, "labTitle.Caption"), -1);
    // Composes the two look-ups: the element index feeds the paragraph look-up, and paragraph 12
    // is the first paragraph of SeriesItems.
    EXPECT_EQ(lan.FindParaIndex(lan.FindElementIndex("SeriesItems", 0), "12"), 0);
}

// Without a usable file the engine answers the built-in English: what it has, and for what it
// lacks what a file lacking it gives (no caption, a message's ID).
TEST(XMLLanLookup, MissingOrBrokenFileAnswersTheBuiltInEnglish) {
    // The built-in English must itself be open; the failing engines below are compared against it
    // so that its texts are not hard-coded.
    const TXMLLan& english = BuiltInEnglish();
    ASSERT_TRUE(english.isOpen());
    for (const QString& path : {fixture("no-such-file.xml"), fixture("broken.xml")}) {
        SCOPED_TRACE(path.toStdString());
        TXMLLan lan(path);
        // Not open and without texts, yet it still reports the path it was given.
        EXPECT_FALSE(lan.isOpen());
        EXPECT_FALSE(lan.hasTexts());
        EXPECT_EQ(lan.fileName(), path);
        EXPECT_EQ(lan.FindElementIndex("FrmMainShell", 0), -1);
        EXPECT_EQ(lan.fontName(), english.fontName());
        // A message the built-in English has comes from it; one only the fixture has answers its
        // ID, as a file lacking it would.
        EXPECT_EQ(lan.GetMessageText("MSG0034"), QStringLiteral("Do you really want to exit the program?"));
        EXPECT_EQ(lan.GetMessageText("MSGPLAIN"), QStringLiteral("MSGPLAIN"));
        // labMainTitle is a caption the built-in English has, while labTitle is one it lacks and
        // so stays empty.
        EXPECT_EQ(lan.GetItemValue("FrmMainShell", "labMainTitle.Caption"), QStringLiteral("Actuator Selection"));
        EXPECT_EQ(lan.GetItemValue("FrmMainShell", "labTitle.Caption"), QString());
        EXPECT_EQ(lan.GetParaValue("SeriesItems", "10"), english.GetParaValue("SeriesItems", "10"));
        EXPECT_FALSE(lan.GetParaValue("SeriesItems", "10").isEmpty());
        EXPECT_EQ(lan.GetTableText("UnitCategory", "62", "UnitName"), english.GetTableText("UnitCategory", "62", "UnitName"));
        EXPECT_FALSE(lan.GetTableText("UnitCategory", "62", "UnitName").isEmpty());

        // Translation still runs on a closed engine: labTitle keeps its design text yet gets its
        // handler, and the wizard memo is emptied.
        TestForm t(QStringLiteral("FrmMainShell"));
        HandlerLog log;
        lan.TranslateForm(t.form.get(), nullptr, log.handler());
        EXPECT_EQ(t.labTitle->text(), QStringLiteral("design title"));   // no such item
        EXPECT_TRUE(hasMouseMoveHandler(t.labTitle));
        EXPECT_EQ(t.mem7Ok->toPlainText(), QString());   // the wizard's memos take lines only from texts
    }
}

TEST(XMLLanLookup, ReloadOpensOnlyAnotherSpelling) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("lang.xml"));
    ASSERT_TRUE(QFile::copy(fixture("forms.xml"), path));
    // QFile::copy carries over the source's permissions; the copy is rewritten below, so it is
    // made writable first.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    TXMLLan lan(path);
    ASSERT_EQ(lan.GetMessageText("MSGPLAIN"), QStringLiteral("Plain text"));

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray data = f.readAll();
    f.close();
    data.replace("Plain text", "Changed text");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
    f.close();

    // Reloading the same spelling of the path keeps what was loaded: the message still reads Plain
    // text although the file now says otherwise.
    EXPECT_TRUE(lan.Reload(path));
    EXPECT_EQ(lan.GetMessageText("MSGPLAIN"), QStringLiteral("Plain text"));

    // The same file spelled with /./ is a different name, so Reload reads it again, records that
    // spelling and sees Changed text.
    const QString sameFileOtherSpelling = dir.path() + QStringLiteral("/./lang.xml");
    EXPECT_TRUE(lan.Reload(sameFileOtherSpelling));
    EXPECT_EQ(lan.fileName(), sameFileOtherSpelling);
    EXPECT_EQ(lan.GetMessageText("MSGPLAIN"), QStringLiteral("Changed text"));

    // A failed reload returns false and closes the engine, so messages fall back to their IDs.
    EXPECT_FALSE(lan.Reload(dir.filePath(QStringLiteral("missing.xml"))));
    EXPECT_FALSE(lan.isOpen());
    EXPECT_EQ(lan.GetMessageText("MSGPLAIN"), QStringLiteral("MSGPLAIN"));

    // After the close, the original spelling differs from the current one and the file is read
    // anew.
    EXPECT_TRUE(lan.Reload(path));
    EXPECT_EQ(lan.GetMessageText("MSGPLAIN"), QStringLiteral("Changed text"));
}

// A file read ahead is what the engine answers only while the file is still the one read: changed,
// replaced, removed or broken meanwhile, it answers as if it had read the file when it opened it.
TEST(XMLLanLookup, FileReadAheadAnswersAsTheFileWhenOpened) {
    QFile source(fixture("forms.xml"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray original = source.readAll();
    // Plain TEXT has the same length as Plain text, so the byte count cannot reveal the change;
    // longer changes it.
    QByteArray sameSize = original;
    sameSize.replace("Plain text", "Plain TEXT");
    QByteArray longer = original;
    longer.replace("Plain text", "A longer plain text");
    const struct {
        const char* name;
        std::function<void(const QString& path)> meanwhile;
        const char* expected;   // nullptr: refused
    } cases[] = {
        {"unchanged", [](const QString&) {}, "Plain text"},
        {"rewritten longer",
         [&](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(longer);
         },
         "A longer plain text"},
        {"rewritten at the same size",
         [&](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(sameSize);
             f.close();
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             // The modification time is set an hour back, so neither size nor a newer time shows
             // the rewrite; the engine is still expected to answer the new bytes.
             ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
         },
         "Plain TEXT"},
        {"replaced by another file",
         [&](const QString& path) {
             // Writes a new file beside the old one and renames it over the removed original, so
             // the path names another file of the same size.
             const QString other = path + QStringLiteral(".new");
             QFile f(other);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(sameSize);
             f.close();
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::rename(other, path));
         },
         "Plain TEXT"},
        {"removed", [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }, nullptr},
        {"broken",
         [&](const QString& path) {
             // Half the bytes leave XML that cannot be parsed, so the engine is expected to refuse
             // it rather than answer the copy read ahead.
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(original.left(original.size() / 2));
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("lang.xml"));
        const QString other = dir.filePath(QStringLiteral("other.xml"));
        // other.xml holds the longer text and lang.xml the original, so an answer from the wrong
        // file shows up in the message.
        for (const QString& p : {path, other}) {
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p == other ? longer : original);
        }
        // Starts the read-ahead of lang.xml and waits for it, so each meanwhile change is made
        // after the worker has read the bytes.
        PrefetchLanguageFile(path);
        WaitForLanguagePrefetch();   // the worker has read it: the change comes after
        // Another file opened first is read as it is; the file read ahead is still there for its engine.
        EXPECT_EQ(TXMLLan(other).GetMessageText("MSGPLAIN"), QStringLiteral("A longer plain text"));
        c.meanwhile(path);
        TXMLLan lan(path);
        // A refused file leaves the engine closed and the message falling back to its ID.
        EXPECT_EQ(lan.isOpen(), c.expected != nullptr);
        EXPECT_EQ(lan.GetMessageText("MSGPLAIN"), c.expected ? QString::fromUtf8(c.expected) : QStringLiteral("MSGPLAIN"));
        // Taken once: the next engine reads the file itself.
        if (c.expected) {
            EXPECT_EQ(TXMLLan(path).GetMessageText("MSGPLAIN"), QString::fromUtf8(c.expected));
        }
    }
}

TEST(XMLLanLookup, ShippedEnglishFileLoads) {
    TXMLLan lan(QStringLiteral(KVS_TEST_DATA_DIR "/../Language/English.xml"));
    ASSERT_TRUE(lan.isOpen());
    EXPECT_FALSE(lan.fontName().isEmpty());
    // Each of these messages must exist in the shipped file and must not be the ID-as-text given
    // for a missing message.
    for (const char* id : {"MSG0034", "MSGYES", "MSGNO", "INFORMATION", "MSG001", "CONNDATABASE"}) {
        const QString text = lan.GetMessageText(QString::fromLatin1(id));
        EXPECT_FALSE(text.isEmpty()) << id;
        EXPECT_NE(text, QString::fromLatin1(id)) << id;
    }
    // A message consisting of blanks around a tilde keeps them, as the fixture test for text-only
    // content expects.
    EXPECT_EQ(lan.GetMessageText("MSGLianJie"), QStringLiteral(" ~ "));
    EXPECT_FALSE(lan.GetItemValue("FrmMainShell", "SeriesButton.Hint").isEmpty());
    // The shipped file must have a UnitCategory table in section 2.
    EXPECT_GE(lan.FindElementIndex("UnitCategory", 2), 0);
}

// The same file in UTF-16: read whole, never indexed.
QByteArray asUtf16(const QByteArray& utf8) {
    // Rewrites the encoding declaration so it matches the bytes that follow, then prepends FF FE
    // as a byte order mark.
    const QString decoded = QString::fromUtf8(utf8).replace(QStringLiteral("encoding=\"UTF-8\""),
                                                             QStringLiteral("encoding=\"UTF-16\""));
    QByteArray utf16 = "\xFF\xFE";
    // QString::utf16 gives two bytes per code unit, so a 4-character text becomes 2 mark bytes
    // plus 8, which is 10 bytes.
    utf16.append(reinterpret_cast<const char*>(decoded.utf16()), decoded.size() * 2);
    return utf16;
}

// Expects two engines to give the same answers for every form, item, paragraph and message of the
// file utf8 (UTF-8), asked in reverse order of the file (forms last to first).
void expectSameAnswers(const TXMLLan& onDemand, const TXMLLan& whole, const QByteArray& utf8) {
    EXPECT_EQ(onDemand.fontName(), whole.fontName());
    EXPECT_EQ(onDemand.charSet(), whole.charSet());

    // The keys, found by a reader of its own: (section, element, ItemName or ParaId of a child).
    struct Key { int section; QString element, item, para; };
    // Each key is a section number, an element name, and for children either an ItemName and
    // ParaId (forms) or a child name (tables).
    std::vector<Key> keys;
    QXmlStreamReader xml(utf8);
    // section starts at -1 so the first depth-2 element, the first section, is numbered 0.
    int depth = 0, section = -1;
    QString element;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 2)
                ++section;
            else if (depth == 3)
                keys.push_back({section, element = xml.name().toString(), {}, {}});
            else if (depth == 4 && section == 0)
                keys.push_back({0, element, xml.attributes().value("ItemName").toString(),
                                xml.attributes().value("ParaId").toString()});
            else if (depth == 4 && section == 2)
                keys.push_back({2, element, xml.name().toString(), {}});   // a table's text
        } else if (xml.isEndElement()) {
            // QXmlStreamReader reports an EndElement for empty-element tags too, so the depth
            // stays balanced for <Item/>.
            --depth;
        }
    // A parse error or an empty key list would let the comparison pass without checking anything.
    ASSERT_FALSE(xml.hasError());
    ASSERT_FALSE(keys.empty());
    // Walking the keys backwards makes an engine that reads elements on first request reach later
    // elements before earlier ones.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        // Both engines must place the element at the same index, and it must be found at all.
        const int index = onDemand.FindElementIndex(it->element, it->section);
        ASSERT_EQ(index, whole.FindElementIndex(it->element, it->section)) << it->element.toStdString();
        ASSERT_GE(index, 0) << it->element.toStdString();
        if (it->section == 1) {
            EXPECT_EQ(onDemand.GetMessageText(it->element), whole.GetMessageText(it->element));
        }
        // Table keys without a child name are only checked for their index; a child name is passed
        // as the row with an empty column.
        if (it->section == 2 && !it->item.isEmpty()) {
            EXPECT_EQ(onDemand.GetTableText(it->element, it->item, {}), whole.GetTableText(it->element, it->item, {}));
        }
        if (it->section != 0)
            continue;
        // Form keys whose child has no ParaId pass an empty paragraph ID, which both engines must
        // answer alike.
        EXPECT_EQ(onDemand.FindItemIndex(index, it->item), whole.FindItemIndex(index, it->item));
        EXPECT_EQ(onDemand.GetItemValue(it->element, it->item), whole.GetItemValue(it->element, it->item))
            << it->element.toStdString() << " " << it->item.toStdString();
        EXPECT_EQ(onDemand.GetParaValue(it->element, it->para), whole.GetParaValue(it->element, it->para));
    }
}

// Opens a UTF-8 file both ways (indexed, each element read when first asked for; and, in UTF-16,
// read whole) and expects the same answers.
void expectIndexedAnswersAsWhole(const QString& file, const QByteArray& utf8) {
    SCOPED_TRACE(file.toStdString());
    const TXMLLan onDemand(file, utf8), whole(file, asUtf16(utf8));
    // Open state must agree first: a file refused whole must be refused when indexed, and answers
    // are compared only when both are open.
    ASSERT_EQ(onDemand.isOpen(), whole.isOpen());
    if (whole.isOpen())
        expectSameAnswers(onDemand, whole, utf8);
}

TEST(XMLLanLookup, ElementsReadOnDemandAnswerAsTheWholeFileRead) {
    // Runs over the fixture and the shipped English file, so both small and full files are
    // indexed.
    for (const QString& file : {fixture("forms.xml"), QStringLiteral(KVS_TEST_DATA_DIR "/../Language/English.xml")}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        expectIndexedAnswersAsWhole(file, f.readAll());
    }
}

// The program carries the English texts it was built with: its built-in English answers every form
// text, message and table text as the shipped English.xml does.
TEST(XMLLanLookup, TheBuiltInEnglishIsTheShippedEnglishFile) {
    QFile f(QStringLiteral(KVS_TEST_DATA_DIR "/../Language/English.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray utf8 = f.readAll();
    ASSERT_TRUE(BuiltInEnglish().isOpen());
    // The free BuiltInMessageText must give the shipped text as well as the built-in engine.
    EXPECT_EQ(BuiltInMessageText(QStringLiteral("MSGChooseEntry")), QStringLiteral("Please choose an entry in the list: "));
    // The shipped bytes open as a file engine and serve as the reference for every key the walker
    // finds.
    expectSameAnswers(BuiltInEnglish(), TXMLLan(f.fileName(), utf8), utf8);
}

// Where the index places an element must hold for every way XML writes one: empty-element tags,
// multi-byte characters before and inside it, '>' in attribute values, CDATA, references, comments,
// processing instructions, text between elements, namespaces; and a file the reader refuses is
// refused when indexed too.
TEST(XMLLanLookup, IndexPlacesElementsAsTheReaderReadsThem) {
    // Prepends a UTF-8 declaration to the given sections.
    const auto file = [](const char* sections) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + sections;
    };
    // The body has an empty-element form, a '>' inside a quoted attribute value, an item, a text
    // message and an empty message.
    const char* const body =
        "<FormTexts FontName=\"F\" CharSet=\"1\"><FrmA/><FrmB x=\"a>b\"><Item ItemName=\"k\" value=\"v\"/></FrmB>"
        "</FormTexts><Messages><M1>one</M1><M2/></Messages><Tables/>";
    const struct {
        const char* name;
        QByteArray xml;
    } cases[] = {
        {"plain", file((QByteArray("<Language>") + body + "</Language>").constData())},
        {"multi-byte", file("<Language><FormTexts FontName=\"游ゴシック\"><Frmあ><Item ItemName=\"é\" value=\"日本語\"/>"
                            "</Frmあ><FrmB><Item ItemName=\"k\" value=\"ü\"/></FrmB></FormTexts><Messages><M1>Грузы</M1>"
                            "</Messages><Tables/></Language>")},
        {"markup", file("<Language><!-- c --><FormTexts><?pi x?><FrmA><Item ItemName=\"a&amp;b\" value=\"&#x41;&lt;\"/>"
                        "</FrmA>stray text<FrmB><Item ItemName=\"k\" value=\"v\"></Item></FrmB></FormTexts><Messages>"
                        "<M1><![CDATA[<b>x</b>]]></M1><M2>a &amp; b</M2></Messages><Tables/></Language>")},
        {"byte order mark", QByteArray("\xEF\xBB\xBF") + file((QByteArray("<Language>") + body + "</Language>").constData())},
        {"default namespace", file((QByteArray("<Language xmlns=\"urn:kvs\">") + body + "</Language>").constData())},
        {"declared prefix", file("<Language xmlns:p=\"urn:p\"><FormTexts><p:FrmA><Item ItemName=\"k\" value=\"v\"/></p:FrmA>"
                                 "</FormTexts><Messages><M1>one</M1></Messages><Tables/></Language>")},
        {"undeclared prefix", file("<Language><FormTexts><p:FrmA/></FormTexts><Messages/><Tables/></Language>")},
        {"unclosed", file("<Language><FormTexts><FrmA></FormTexts><Messages/><Tables/></Language>")},
        {"text after the root", file((QByteArray("<Language>") + body + "</Language>junk").constData())},
    };
    // The case name stands in as the file name, so SCOPED_TRACE names the failing case; the
    // undeclared-prefix, unclosed and trailing-text cases must be refused both ways.
    for (const auto& c : cases)
        expectIndexedAnswersAsWhole(QString::fromLatin1(c.name), c.xml);
}

// --- translating forms ----------------------------------------------------------------------------

TEST(XMLLanTranslate, FormWithoutElementGetsFontAndHandlersOnly) {
    TXMLLan lan(fixture("forms.xml"));
    // FrmUnknown has no element in the file, so only the font and the handlers are applied.
    TestForm t(QStringLiteral("FrmUnknown"));
    HandlerLog log;
    lan.TranslateForm(t.form.get(), nullptr, log.handler());

    EXPECT_EQ(t.labTitle->text(), QStringLiteral("design title"));
    EXPECT_EQ(t.skbKTN->text(), QStringLiteral("design KTN"));
    EXPECT_EQ(t.entries(t.cbxMount), (QStringList{"a", "b"}));
    EXPECT_EQ(t.memNotes->toPlainText(), QStringLiteral("design notes"));
    EXPECT_EQ(t.mem7Ok->toPlainText(), QString()); // the wizard's memos are emptied regardless

    // The file's font family goes to the form and to widgets of every kind, while the title keeps
    // its size and boldness.
    for (QWidget* w : std::initializer_list<QWidget*>{t.form.get(), t.labTitle, t.edValue, t.cbxMount,
                                                      t.rbLeft, t.lvUnits, t.dbgScheme, t.memNotes})
        EXPECT_EQ(w->font().family(), QStringLiteral("DejaVu Serif")) << w->objectName().toStdString();
    EXPECT_EQ(t.labTitle->font().pointSize(), 17);
    EXPECT_TRUE(t.labTitle->font().bold());

    // Labels, skin buttons, panels, group boxes and rich edits get the mouse-move handler; radio
    // buttons, edits, combos, memos and grids do not.
    for (QWidget* w : std::initializer_list<QWidget*>{t.labTitle, t.skbKTN, t.panTop, t.gbOptions, t.reNote})
        EXPECT_TRUE(hasMouseMoveHandler(w)) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{t.rbLeft, t.edValue, t.cbxMount, t.memNotes, t.sgData})
        EXPECT_FALSE(hasMouseMoveHandler(w)) << w->objectName().toStdString();
    // Firing the title's move event calls the handler once, with the label as sender.
    fireMouseMove(t.labTitle);
    EXPECT_EQ(log.senders, QList<QObject*>{t.labTitle});
}

// A language file cannot change how a window looks or where a label links to: captions, hints and
// messages show exactly the characters the file holds.
TEST(XMLLanTranslate, TextsFromTheFileShowAsPlainText) {
    TXMLLan lan(fixture("richtext.xml"));
    TForm form(QStringLiteral("FrmRich"));
    auto* caption = form.own(new TLabel(&form), QStringLiteral("labCaption"), vkLabel);
    auto* link = form.own(new QLabel(&form), QStringLiteral("labLink"), vkLabel);
    // hintLine sits outside the form; the handler copies the sender's hint into it, so the hint's
    // display format can be checked too.
    TLabel hintLine;
    lan.TranslateForm(&form, nullptr, [&hintLine](QObject* sender) { hintLine.setText(hintOf(sender)); });
    // Moves over the caption so hintLine receives the caption's hint.
    fireMouseMove(caption);

    const struct {
        QLabel* label;
        const char* text;
    } cases[] = {
        {caption, "<b>P</b>"},
        {link, "<a href=\"https://example.org\">link</a>"},
        {&hintLine, "<i>slanted</i> hint"},
    };
    // Each label must hold the markup characters and use Qt::PlainText.
    for (const auto& c : cases) {
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.label->textFormat(), Qt::PlainText) << c.text;
        // Drawn as the characters themselves, markup included.
        EXPECT_GE(c.label->sizeHint().width(), QFontMetrics(c.label->font()).horizontalAdvance(c.label->text()))
            << c.text;
    }

    // The message box is built from a request carrying the file's text and must show it as plain
    // text as well.
    platform::MessageRequest request;
    request.text = lan.GetMessageText(QStringLiteral("MSGBOLD"));
    std::unique_ptr<QMessageBox> box(platform::buildMessageBox(request));
    EXPECT_EQ(box->text(), QStringLiteral("<b>Careful</b>"));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

TEST(XMLLanTranslate, ThirdPrintDetailFormUsesTheFirstOnesTexts) {
    TXMLLan lan(fixture("forms.xml"));
    // Frmpringdetael3 answers from Frmpringdetael's element, while Frmpringdetael2 keeps its
    // design text.
    for (const char* name : {"Frmpringdetael", "Frmpringdetael3"}) {
        TestForm t(QString::fromLatin1(name));
        lan.TranslateForm(t.form.get(), nullptr, {});
        EXPECT_EQ(t.labHead->text(), QStringLiteral("Print detail")) << name;
    }
    TestForm other(QStringLiteral("Frmpringdetael2"));
    lan.TranslateForm(other.form.get(), nullptr, {});
    EXPECT_EQ(other.labHead->text(), QStringLiteral("design head"));
}

TEST(XMLLanTranslate, SeriesLaunchButtonsOfTheMainWindowShareOneHint) {
    TXMLLan lan(fixture("forms.xml"));
    // Only tag 5 on FrmMainShell gives the shared series hint; tag 0 there, or tag 5 on another
    // form, keeps the button's own hint.
    const struct {
        const char* form;
        int tag;
        const char* hint;
    } cases[] = {
        {"FrmMainShell", 5, "Open the series"},
        {"FrmMainShell", 0, "Own hint"},
        {"FrmOther", 5, "Own hint"},
    };
    for (const auto& c : cases) {
        TestForm t(QString::fromLatin1(c.form), c.tag);
        lan.TranslateForm(t.form.get(), nullptr, {});
        EXPECT_EQ(hintOf(t.skbKTN), QString::fromLatin1(c.hint)) << c.form << " tag " << c.tag;
    }
    // With the default tag 0, the main window's button and title still take their own caption and
    // hint.
    TestForm main(QStringLiteral("FrmMainShell"));
    lan.TranslateForm(main.form.get(), nullptr, {});
    EXPECT_EQ(main.skbKTN->text(), QStringLiteral("KTN"));
    EXPECT_EQ(main.labTitle->text(), QStringLiteral("Main title"));
    EXPECT_EQ(hintOf(main.labTitle), QStringLiteral("Title hint"));
}

TEST(XMLLanTranslate, CombosRefillOnlyWithACountAndKeepTheirKeys) {
    TXMLLan lan(fixture("forms.xml"));
    TestForm t(QStringLiteral("FrmWidgets"));
    int changes = 0;
    // Counts every currentIndexChanged, so the test can show that refilling the list sends none.
    QObject::connect(t.cbxMount, &QComboBox::currentIndexChanged, [&changes] { ++changes; });
    lan.TranslateForm(t.form.get(), nullptr, {});

    // Entry data keeps the key each text came from: Strings[1] is missing, so the second entry is
    // Strings[2], and the missing key is skipped.
    EXPECT_EQ(t.entries(t.cbxMount), (QStringList{"Horizontal", "Vertical"}));
    EXPECT_EQ(t.cbxMount->itemData(0).toString(), QStringLiteral("cbxMount.Items.Strings[0]"));
    EXPECT_EQ(t.cbxMount->itemData(1).toString(), QStringLiteral("cbxMount.Items.Strings[2]"));
    // After refilling, nothing is selected, no change signal was sent and the editable combo has
    // no completer.
    EXPECT_EQ(t.cbxMount->currentIndex(), -1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(t.cbxMount->completer(), nullptr);
    EXPECT_EQ(hintOf(t.cbxMount), QStringLiteral("Mounting"));
    EXPECT_EQ(t.entries(t.cbxKeep), (QStringList{"x", "y"}));
}

// A translation that left list texts blank: each such entry answers its English text (English.xml
// beside the file), whether asked for directly or by translating a form; other blank items stay
// blank, and English.xml itself answers what it holds.
TEST(XMLLanTranslate, BlankListEntriesTakeTheirEnglishText) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Writes a language file whose FrmWidgets element holds the given items; the third section is
    // an empty Lookup.
    const auto write = [&dir](const char* name, const QByteArray& forms) {
        QFile f(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Language>\n<FormTexts FontName=\"\" CharSet=\"0\">"
                "<FrmWidgets>" + forms + "</FrmWidgets></FormTexts>\n<Messages><MSGOK>OK</MSGOK></Messages>\n"
                "<Lookup/>\n</Language>\n");
    };
    write("English.xml", R"(<Item ItemName="cbxMount.Items.Count" value="3"/>
        <Item ItemName="cbxMount.Items.Strings[0]" value="Horizontal"/>
        <Item ItemName="cbxMount.Items.Strings[1]" value="Ceiling"/>
        <Item ItemName="cbxMount.Items.Strings[2]" value=""/>
        <Item ItemName="labTitle.Caption" value="Title"/>)");
    // German leaves Strings[0] as a single blank and Strings[2] and the caption empty, so a blank
    // counts whether empty or spaces.
    write("German.xml", R"(<Item ItemName="cbxMount.Items.Count" value="3"/>
        <Item ItemName="cbxMount.Items.Strings[0]" value=" "/>
        <Item ItemName="cbxMount.Items.Strings[1]" value="Decke"/>
        <Item ItemName="cbxMount.Items.Strings[2]" value=""/>
        <Item ItemName="labTitle.Caption" value=""/>)");
    TXMLLan german(dir.filePath(QStringLiteral("German.xml")));
    ASSERT_TRUE(german.isOpen());
    // Strings[0] is blank in German and set in English.xml, so it answers Horizontal; Strings[1]
    // has its own German text.
    EXPECT_EQ(german.GetItemValue(QStringLiteral("FrmWidgets"), QStringLiteral("cbxMount.Items.Strings[0]")),
              QStringLiteral("Horizontal"));
    EXPECT_EQ(german.GetItemValue(QStringLiteral("FrmWidgets"), QStringLiteral("cbxMount.Items.Strings[1]")),
              QStringLiteral("Decke"));
    // Only list entries fall back to English; a blank caption stays empty.
    EXPECT_EQ(german.GetItemValue(QStringLiteral("FrmWidgets"), QStringLiteral("labTitle.Caption")), QString());
    TestForm t(QStringLiteral("FrmWidgets"));
    german.TranslateForm(t.form.get(), nullptr, {});
    // Strings[2] is blank in both files and stays empty; the entry still takes its place in the
    // list.
    EXPECT_EQ(t.entries(t.cbxMount), (QStringList{"Horizontal", "Decke", ""}));
    EXPECT_EQ(t.cbxMount->itemData(0).toString(), QStringLiteral("cbxMount.Items.Strings[0]"));

    // English.xml itself answers its blank entry as blank rather than falling back to itself.
    TXMLLan english(dir.filePath(QStringLiteral("English.xml")));
    EXPECT_EQ(english.GetItemValue(QStringLiteral("FrmWidgets"), QStringLiteral("cbxMount.Items.Strings[2]")),
              QString());
    // Without an English file beside it, a blank entry stays blank.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("English.xml"))));
    // With English.xml removed, the German blank comes back as the single space.
    TXMLLan alone(dir.filePath(QStringLiteral("German.xml")));
    EXPECT_EQ(alone.GetItemValue(QStringLiteral("FrmWidgets"), QStringLiteral("cbxMount.Items.Strings[0]")),
              QStringLiteral(" "));
}

// A list text or message that neither the file in use nor English.xml beside it gives (missing, or
// blank) comes from the built-in English; English.xml answers first where it has the text. Other
// texts stay as the file has them.
TEST(XMLLanTranslate, TextsNoFileGivesComeFromTheBuiltInEnglish) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile shipped(QStringLiteral(KVS_TEST_DATA_DIR "/../Language/English.xml"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray english = shipped.readAll();
    // The shipped file with each edit made once, after the given element.
    const auto write = [&](const char* name, const std::vector<std::array<QByteArray, 3>>& edits) {
        QByteArray xml = english;
        for (const auto& [after, from, to] : edits) {
            // The edit is made at the first match of from after the first match of after, so each
            // edit hits only that element's text.
            const qsizetype at = xml.indexOf(from, xml.indexOf(after));
            ASSERT_GE(at, 0) << from.toStdString();
            xml.replace(at, from.size(), to);
        }
        QFile f(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
    };
    const QByteArray cushion = "\"CBKs.Items.Strings[0]\" value=\"Rubber bumper\"";
    const QByteArray blankCushion = "\"CBKs.Items.Strings[0]\" value=\" \"";
    // English.xml: CBKs entry 0 blank, MSGChooseEntry renamed away, MSGYES marked as its own, and
    // MSG0034 reduced to a line break.
    ASSERT_NO_FATAL_FAILURE(write("English.xml", {{"<FrmKTR>", cushion, blankCushion},
                                                  {"<Messages>", "<MSGChooseEntry>", "<MSGGone>"},
                                                  {"<Messages>", "</MSGChooseEntry>", "</MSGGone>"},
                                                  {"<Messages>", "<MSGYES>Yes<", "<MSGYES>Yes (English.xml)<"},
                                                  {"<Messages>", "<MSG0034>Do you really want to exit the program?<",
                                                   "<MSG0034>\n<"}}));
    // German: entry 0 blank, entry 1 translated, entry 2's key renamed away, the caption blank,
    // MSGChooseEntry missing, MSGYES blank, MSGNO translated and MSG0034 empty.
    ASSERT_NO_FATAL_FAILURE(write("German.xml", {{"<FrmKTR>", cushion, blankCushion},
                                                 {"<FrmKTR>", "value=\"Air cushion\"", "value=\"Luftpolster\""},
                                                 {"<FrmKTR>", "\"CBKs.Items.Strings[2]\"", "\"CBKs.Items.Gone[2]\""},
                                                 {"<FrmKTR>", "\"LblKs.Caption\" value=\"Cushion\"", "\"LblKs.Caption\" value=\"\""},
                                                 {"<Messages>", "<MSGChooseEntry>", "<MSGGone>"},
                                                 {"<Messages>", "</MSGChooseEntry>", "</MSGGone>"},
                                                 {"<Messages>", "<MSGYES>Yes<", "<MSGYES> <"},
                                                 {"<Messages>", "<MSGNO>No<", "<MSGNO>Nein<"},
                                                 {"<Messages>", "<MSG0034>Do you really want to exit the program?<",
                                                  "<MSG0034><"}}));
    TXMLLan german(dir.filePath(QStringLiteral("German.xml")));
    ASSERT_TRUE(german.isOpen());
    const struct {
        const char* id;
        const char* expected;
    } messages[] = {
        {"MSGNO", "Nein"},
        {"MSGYES", "Yes (English.xml)"},
        {"MSGChooseEntry", "Please choose an entry in the list: "},
        {"MSG0034", "Do you really want to exit the program?"},
        {"MSGNoSuchText", "MSGNoSuchText"},
    };
    for (const auto& m : messages)
        EXPECT_EQ(german.GetMessageText(QLatin1String(m.id)), QString::fromUtf8(m.expected)) << m.id;
    EXPECT_EQ(german.GetItemValue("FrmKTR", "LblKs.Caption"), QString());   // a caption left blank stays so

    // The form: every entry of the list, whether asked for or translated.
    TForm form(QStringLiteral("FrmKTR"));
    auto* list = form.own(new QComboBox(&form), QStringLiteral("CBKs"), vkComboBox);
    auto* caption = form.own(new QLabel(QStringLiteral("design"), &form), QStringLiteral("LblKs"), vkLabel);
    german.TranslateForm(&form, nullptr, {});
    // Entry 0 is blank in both files and comes from the built-in English; entry 1 is German's;
    // entry 2, whose key German lacks, still comes from the English texts.
    const QStringList entries = {"Rubber bumper", "Luftpolster", "Shock absorber"};
    ASSERT_EQ(list->count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->itemText(i), entries[i]);
        EXPECT_EQ(german.GetItemValue("FrmKTR", QStringLiteral("CBKs.Items.Strings[%1]").arg(i)), entries[i]);
    }
    // The caption blank in German stays blank after translation as well.
    EXPECT_EQ(caption->text(), QString());

    // Neither file readable: the built-in English alone, also for captions.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("English.xml"))));
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("German.xml"))));
    // With both files gone the engine is closed, and retranslating the same form takes every
    // caption, entry and message from the built-in English.
    TXMLLan none(dir.filePath(QStringLiteral("German.xml")));
    ASSERT_FALSE(none.isOpen());
    none.TranslateForm(&form, nullptr, {});
    EXPECT_EQ(caption->text(), QStringLiteral("Cushion"));
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(1), QStringLiteral("Air cushion"));
    EXPECT_EQ(none.GetMessageText("MSGYES"), QStringLiteral("Yes"));
}

TEST(XMLLanTranslate, OnlyTheWizardMemosTakeLinesFromTheFile) {
    TXMLLan lan(fixture("forms.xml"));
    TestForm t(QStringLiteral("FrmWidgets"));
    lan.TranslateForm(t.form.get(), nullptr, {});
    // Welcome and Third line are joined with a newline and the missing middle line is skipped.
    EXPECT_EQ(t.mem2Welcome->toPlainText(), QStringLiteral("Welcome\nThird line")); // missing line skipped
    EXPECT_EQ(t.mem7Ok->toPlainText(), QString());
    EXPECT_EQ(t.memNotes->toPlainText(), QStringLiteral("design notes"));
}

TEST(XMLLanTranslate, GridsListsPagesPanelsAndCaptions) {
    TXMLLan lan(fixture("forms.xml"));
    TestForm t(QStringLiteral("FrmWidgets"));
    HandlerLog log;
    lan.TranslateForm(t.form.get(), nullptr, log.handler());

    // cell keys name the column first
    ASSERT_NE(t.sgData->item(0, 1), nullptr);
    EXPECT_EQ(t.sgData->item(0, 1)->text(), QStringLiteral("Column one, row zero"));
    ASSERT_NE(t.sgData->item(1, 0), nullptr);
    EXPECT_EQ(t.sgData->item(1, 0)->text(), QStringLiteral("Column zero, row one"));
    EXPECT_EQ(t.sgData->item(0, 0)->text(), QStringLiteral("design 0,0"));

    // The panel gets its caption from the file but no hint, and the unnamed first tab keeps its
    // text.
    EXPECT_EQ(t.panTop->property("Caption").toString(), QStringLiteral("Panel text"));
    EXPECT_EQ(hintOf(t.panTop), QString());
    EXPECT_EQ(t.pcMain->tabText(1), QStringLiteral("First page"));
    EXPECT_EQ(t.pcMain->tabText(0), QStringLiteral("page zero"));

    // The file fills both header columns and the second row's unit; the first row's N is left.
    EXPECT_EQ(t.lvUnits->headerItem()->text(0), QStringLiteral("Parameter"));
    EXPECT_EQ(t.lvUnits->headerItem()->text(1), QStringLiteral("Unit"));
    EXPECT_EQ(t.lvUnits->topLevelItem(0)->text(1), QStringLiteral("N"));
    EXPECT_EQ(t.lvUnits->topLevelItem(1)->text(1), QStringLiteral("mm"));
    EXPECT_EQ(t.lvUnits->topLevelItem(1)->text(0), QStringLiteral("Stroke"));
    EXPECT_EQ(t.schemeModel->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Scheme name"));

    EXPECT_EQ(t.rbLeft->text(), QStringLiteral("Left"));
    EXPECT_EQ(t.gbOptions->title(), QStringLiteral("Options"));
    // The rich edit keeps its design text but receives the file's hint.
    EXPECT_EQ(t.reNote->toPlainText(), QStringLiteral("design rich"));
    EXPECT_EQ(hintOf(t.reNote), QStringLiteral("Note hint"));
}

TEST(XMLLanTranslate, NonNumericCountsAndCharSetSkipOnlyThatItem) {
    TXMLLan lan(fixture("oddnumbers.xml"));
    ASSERT_TRUE(lan.isOpen());
    // A character set the file gives in non-numeric form reads as 0.
    EXPECT_EQ(lan.charSet(), 0);
    TestForm t(QStringLiteral("FrmWidgets"));
    lan.TranslateForm(t.form.get(), nullptr, {});
    // A non-numeric count leaves the combo as designed and the memo empty, while other items such
    // as the title and the font still apply.
    EXPECT_EQ(t.entries(t.cbxMount), (QStringList{"a", "b"}));
    EXPECT_EQ(t.mem2Welcome->toPlainText(), QString());
    EXPECT_EQ(t.labTitle->text(), QStringLiteral("Still translated"));
    EXPECT_EQ(t.labTitle->font().family(), QStringLiteral("DejaVu Serif"));
}

namespace {

// Wraps inner in depth levels of <a>; depth 200000 makes a valid but extremely deep file.
QByteArray nested(int depth, const QByteArray& inner = QByteArray()) {
    return "<?xml version=\"1.0\"?>" + QByteArray("<a>").repeated(depth) + inner + QByteArray("</a>").repeated(depth);
}

// The three sections, then the messages element nested down to the given depth.
QByteArray sectionsWithDeepMessage(int depth) {
    // For example depth 5 gives 2 extra <b> levels: L, M, MSGDEEP, b, b.
    const int extra = depth - 3;   // root, messages section and message take three levels
    return "<?xml version=\"1.0\"?><L><T/><M><MSGDEEP>" + QByteArray("<b>").repeated(extra) + "deep" +
           QByteArray("</b>").repeated(extra) + "</MSGDEEP></M><K/></L>";
}

} // namespace

// Files a language engine must refuse without crashing, in memory and on disk alike: nesting far
// past any language file (freeing or reading such a tree recursively overflows the stack) and
// well-formed files without the three sections.
TEST(XMLLanHostile, RefusesDeepNestingAndFilesWithoutSections) {
    struct Case { const char* name; QByteArray content; };
    // Covers nesting far past the limit, exactly one level past it, and well-formed files lacking
    // the three sections.
    const Case cases[] = {
        {"200000 levels", nested(200000)},
        {"one level past the limit", sectionsWithDeepMessage(TXMLLan::MaxDepth + 1)},
        {"no sections", "<?xml version=\"1.0\"?><Language/>"},
        {"two sections", "<?xml version=\"1.0\"?><Language><Texts/><Messages><M>x</M></Messages></Language>"},
        {"a web page", "<?xml version=\"1.0\"?><html><body><p>Hello</p></body></html>"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is tried from memory and from a file, and both must be refused.
        EXPECT_FALSE(TXMLLan(QStringLiteral("mem.xml"), c.content).isOpen());
        const QString path = dir.filePath(QStringLiteral("lang.xml"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        f.close();
        TXMLLan lan(path);
        EXPECT_FALSE(lan.isOpen());
        // A refused file gives messages as their IDs.
        EXPECT_EQ(lan.GetMessageText("MSGDEEP"), QStringLiteral("MSGDEEP"));
    }
    // At the limit the file is taken and its deepest text read.
    const TXMLLan atLimit(QStringLiteral("mem.xml"), sectionsWithDeepMessage(TXMLLan::MaxDepth));
    ASSERT_TRUE(atLimit.isOpen());
    EXPECT_EQ(atLimit.GetMessageText("MSGDEEP"), QStringLiteral("deep"));
}

namespace {

// A language file whose one item carries `count` attributes (ItemName and value among them), padded
// with a comment after the root to `size` bytes when given.
QByteArray withAttributes(int count, qsizetype size = 0) {
    QByteArray attributes;
    // Starts at 2 because ItemName and value already count; for example count 5 adds a2, a3 and
    // a4.
    for (int i = 2; i < count; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"x\"";
    QByteArray xml = "<?xml version=\"1.0\"?><L><T><FrmWidgets><I ItemName=\"labTitle.Caption\" value=\"Title\"" +
                     attributes + "/></FrmWidgets></T><M><MSGA>a</MSGA></M><K/></L>";
    // 7 is the length of <!-- plus -->; for example size 100 with 60 bytes of XML adds 33 x's and
    // reaches exactly 100.
    if (size > 0)
        xml += "<!--" + QByteArray(size - xml.size() - 7, 'x') + "-->";
    return xml;
}

QByteArray utf16(const QByteArray& xml) {
    QByteArray text = xml;
    // Declares UTF-16 so the declaration matches the bytes, then encodes behind an FF FE mark, two
    // bytes per code unit.
    text.replace("version=\"1.0\"", "version=\"1.0\" encoding=\"UTF-16\"");
    const QString s = QString::fromUtf8(text);
    return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

} // namespace

// An element with thousands of attributes or a file of many megabytes is no language file: refused
// before the XML reader sees it (its check of one element's attributes grows with their square).
// Equals signs inside comments and quoted values are no attributes.
TEST(XMLLanHostile, RefusesTooManyAttributesAndOversizedFiles) {
    // The limits are taken from TXMLLan, so each case sits exactly at a limit or one past it.
    const qsizetype most = TXMLLan::MaxFileSize;
    const struct {
        const char* name;
        QByteArray content;
        bool taken;
    } cases[] = {
        {"100000 attributes", withAttributes(100000), false},
        {"one attribute past the limit", withAttributes(TXMLLan::MaxAttributes + 1), false},
        {"one attribute past the limit, UTF-16", utf16(withAttributes(TXMLLan::MaxAttributes + 1)), false},
        {"one byte past the size", withAttributes(2, most + 1), false},
        {"at the attribute limit", withAttributes(TXMLLan::MaxAttributes), true},
        {"at the attribute limit, UTF-16", utf16(withAttributes(TXMLLan::MaxAttributes)), true},
        {"at the size", withAttributes(2, most), true},
        {"equals signs in comments and values",
         "<?xml version=\"1.0\"?><!--" + QByteArray(" a=\"1\"").repeated(200) +
             "--><L><T><FrmWidgets><I ItemName=\"labTitle.Caption\" value=\"" + QByteArray("=").repeated(200) +
             "\" note='>\"=\"'/></FrmWidgets></T><M><MSGA><![CDATA[a]]></MSGA></M><K/></L>",
         true},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Checked from memory and from disk: taken files answer MSGA as a, refused ones answer the
        // ID.
        EXPECT_EQ(TXMLLan(QStringLiteral("mem.xml"), c.content).isOpen(), c.taken);
        const QString path = dir.filePath(QStringLiteral("lang.xml"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        f.close();
        const TXMLLan lan(path);
        EXPECT_EQ(lan.isOpen(), c.taken);
        EXPECT_EQ(lan.GetMessageText("MSGA"), c.taken ? QStringLiteral("a") : QStringLiteral("MSGA"));
    }
}

// A list or memo count far beyond any list must not keep the window busy for hours.
TEST(XMLLanHostile, HugeListCountsFinishAndKeepTheEntriesFound) {
    // Counts of 2000000000 entries and 2147483647 (the largest int) lines, each with a single
    // entry present.
    const QByteArray content = R"(<?xml version="1.0"?><L><T><FrmWidgets>
        <I ItemName="cbxMount.Items.Count" value="2000000000"/>
        <I ItemName="cbxMount.Items.Strings[1]" value="second"/>
        <I ItemName="mem2Welcome.Lines.Count" value="2147483647"/>
        <I ItemName="mem2Welcome.Lines.Strings[0]" value="hello"/>
        </FrmWidgets></T><M/><K/></L>)";
    TXMLLan lan(QStringLiteral("mem.xml"), content);
    ASSERT_TRUE(lan.isOpen());
    TestForm t(QStringLiteral("FrmWidgets"));
    lan.TranslateForm(t.form.get(), nullptr, {});
    // Only the entries present are kept: the combo holds second alone and the memo holds hello
    // alone.
    EXPECT_EQ(t.entries(t.cbxMount), QStringList{"second"});
    EXPECT_EQ(t.mem2Welcome->toPlainText(), QStringLiteral("hello"));
}
