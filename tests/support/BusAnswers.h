#pragma once
// What a screen reader asks of an object as it reads it, asked over the bus with arguments inside what
// the object has (its first child, a piece of its text, its first and last cell, a button's press):
// each call must get the bridge's own answer, a method return, and that answer must say what the
// object's accessible interface says in this process (its name, the piece of text, the rectangle, the
// cell, the count); a press must do what a click does, and be refused where no hand could click.
// A call the guard in front of the bridge refused, or handed on wrong, fails here by its name.
#include "support/BusCensus.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLocale>
#include <QRect>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace testsupport {

inline const QString kNoObjectPath = QStringLiteral("/org/a11y/atspi/null");

// The path the bridge gives an object: the application is the root, no object the null path.
inline QString BusPathOf(QAccessibleInterface *a) {
    if (!a)
        return kNoObjectPath;
    if (a->role() == QAccessible::Application)
        return QStringLiteral("/org/a11y/atspi/accessible/root");
    return BusClient::PathOf(a);
}

// The object a path of this program's bridge names, found by its id.
inline QAccessibleInterface *ObjectAtBusPath(const QString &path) {
    if (path == QLatin1String("/org/a11y/atspi/accessible/root"))
        return QAccessible::queryAccessibleInterface(qApp);
    bool number = false;
    const QAccessible::Id id = path.section(u'/', -1).toUInt(&number);
    return number ? QAccessible::accessibleInterface(id) : nullptr;
}

// An object as a reader tells it apart: its role, name and place. A header cell Qt makes anew for
// each question is the same header by this.
inline QString Described(QAccessibleInterface *a) {
    if (!a)
        return QStringLiteral("no object");
    const QRect r = a->rect();
    return QStringLiteral("role %1 \"%2\" at %3,%4 %5x%6")
        .arg(a->role())
        .arg(a->text(QAccessible::Name))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// The parts of an answer, as the bus writes them.
inline QVariant Unwrapped(const QVariant &v) {
    return v.metaType() == QMetaType::fromType<QDBusVariant>() ? v.value<QDBusVariant>().variant() : v;
}
inline QString ReferencedPath(const QVariant &v) { // (so)
    const QDBusArgument arg = Unwrapped(v).value<QDBusArgument>();
    QString service;
    QDBusObjectPath path;
    arg.beginStructure();
    arg >> service >> path;
    arg.endStructure();
    return path.path();
}
inline QStringList ReferencedPaths(const QVariant &v) { // a(so)
    QStringList out;
    for (const BusReference &reference : BusReferences(v))
        out << reference.path;
    return out;
}
inline QRect RectIn(const QVariant &v) { // (iiii)
    const QDBusArgument arg = v.value<QDBusArgument>();
    int x = 0, y = 0, w = 0, h = 0;
    arg.beginStructure();
    arg >> x >> y >> w >> h;
    arg.endStructure();
    return QRect(x, y, w, h);
}
inline QRect RectOf(const QVariantList &four) { // i i i i
    return four.size() == 4 ? QRect(four[0].toInt(), four[1].toInt(), four[2].toInt(), four[3].toInt())
                            : QRect();
}
inline quint64 StateBitsIn(const QVariant &v) { // au: the low word, then the high one
    const QDBusArgument arg = v.value<QDBusArgument>();
    QList<uint> words;
    arg >> words;
    return words.size() == 2 ? (quint64(words[1]) << 32) | words[0] : 0;
}
inline QStringList ActionNamesIn(const QVariant &v) { // a(sss): name, description, key
    const QDBusArgument arg = v.value<QDBusArgument>();
    QStringList out;
    arg.beginArray();
    while (!arg.atEnd()) {
        QString name, description, key;
        arg.beginStructure();
        arg >> name >> description >> key;
        arg.endStructure();
        out << name;
    }
    arg.endArray();
    return out;
}

// Asks one object over the bus; a call not answered by a method return of the signature a reader
// reads is a failure named by the call.
class BusQuestions {
  public:
    BusQuestions(BusClient &client, QAccessibleInterface *a, QString what)
        : m_client(client), m_path(BusPathOf(a)), m_what(std::move(what)) {}

    // `call` names the call in a failure: by default its interface and member.
    std::optional<QVariantList> ask(const QString &interface, const QString &member, const QVariantList &args,
                                    const char *signature, QString call = {}) {
        const QDBusMessage reply = m_client.call(m_path, interface, member, args);
        if (call.isEmpty())
            call = interface.section(u'.', -1) + u'.' + member;
        if (reply.type() != QDBusMessage::ReplyMessage) {
            ADD_FAILURE() << call.toStdString() << " of " << m_what.toStdString()
                          << " got no answer of the bridge's: " << reply.errorName().toStdString() << " "
                          << reply.errorMessage().toStdString();
            return std::nullopt;
        }
        if (reply.signature() != QLatin1String(signature)) {
            ADD_FAILURE() << call.toStdString() << " of " << m_what.toStdString() << " answered "
                          << reply.signature().toStdString() << ", not " << signature;
            return std::nullopt;
        }
        return reply.arguments();
    }
    // A property, read as a reader reads it (the properties interface).
    std::optional<QVariant> property(const QString &interface, const char *name) {
        const auto answer =
            ask(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                {interface, QString::fromLatin1(name)}, "v",
                interface.section(u'.', -1) + u'.' + QLatin1String(name) + QStringLiteral(" (property)"));
        return answer ? std::optional<QVariant>(Unwrapped(answer->value(0))) : std::nullopt;
    }
    // The call's reply as it comes, a refusal too.
    QDBusMessage reply(const QString &interface, const QString &member, const QVariantList &args) {
        return m_client.call(m_path, interface, member, args);
    }
    std::string about(const char *call) const { return std::string(call) + " of " + m_what.toStdString(); }

  private:
    BusClient &m_client;
    QString m_path;
    QString m_what;
};

inline const QString kAccessibleBus = QStringLiteral("org.a11y.atspi.Accessible");
inline const QString kComponentBus = QStringLiteral("org.a11y.atspi.Component");
inline const QString kTextBus = QStringLiteral("org.a11y.atspi.Text");
inline const QString kEditableTextBus = QStringLiteral("org.a11y.atspi.EditableText");
inline const QString kValueBus = QStringLiteral("org.a11y.atspi.Value");
inline const QString kTableBus = QStringLiteral("org.a11y.atspi.Table");
inline const QString kActionBus = QStringLiteral("org.a11y.atspi.Action");
inline const QString kApplicationBus = QStringLiteral("org.a11y.atspi.Application");

// What every object answers: its role, state, children, place among its parent's, interfaces,
// attributes and relations, and its name, description, parent and number of children.
inline void ExpectAccessibleAnswered(BusQuestions &q, QAccessibleInterface *a) {
    if (const auto r = q.ask(kAccessibleBus, QStringLiteral("GetRole"), {}, "u")) {
        EXPECT_NE(r->value(0).toUInt(), 0u) << q.about("GetRole"); // 0: no role
    }
    if (const auto r = q.ask(kAccessibleBus, QStringLiteral("GetState"), {}, "au")) {
        // AT-SPI's state bits a reader says: checked, enabled, focusable, focused, selected.
        const quint64 bits = StateBitsIn(r->value(0));
        const QAccessible::State s = a->state();
        const auto bit = [&](int n) { return (bits >> n) & 1u; };
        EXPECT_EQ(bit(4), quint64(s.checked)) << q.about("GetState (checked)");
        EXPECT_EQ(bit(8), quint64(!s.disabled)) << q.about("GetState (enabled)");
        EXPECT_EQ(bit(11), quint64(s.focusable)) << q.about("GetState (focusable)");
        EXPECT_EQ(bit(12), quint64(s.focused)) << q.about("GetState (focused)");
        EXPECT_EQ(bit(23), quint64(s.selected)) << q.about("GetState (selected)");
    }
    QStringList children;
    for (int i = 0; i < a->childCount(); ++i)
        children << Described(a->child(i));
    if (const auto r = q.ask(kAccessibleBus, QStringLiteral("GetChildren"), {}, "a(so)")) {
        QStringList told;
        for (const QString &path : ReferencedPaths(r->value(0)))
            told << Described(ObjectAtBusPath(path));
        EXPECT_EQ(told, children) << q.about("GetChildren");
    }
    if (!children.isEmpty())
        if (const auto r = q.ask(kAccessibleBus, QStringLiteral("GetChildAtIndex"), {0}, "(so)")) {
            EXPECT_EQ(Described(ObjectAtBusPath(ReferencedPath(r->value(0)))), children.first())
                << q.about("GetChildAtIndex(0)");
        }
    QAccessibleInterface *parent = a->parent();
    if (const auto r = q.ask(kAccessibleBus, QStringLiteral("GetIndexInParent"), {}, "i")) {
        EXPECT_EQ(r->value(0).toInt(), parent ? parent->indexOfChild(a) : -1) << q.about("GetIndexInParent");
    }
    (void)q.ask(kAccessibleBus, QStringLiteral("GetAttributes"), {}, "a{ss}");
    (void)q.ask(kAccessibleBus, QStringLiteral("GetRelationSet"), {}, "a(ua(so))");
    if (const auto v = q.property(kAccessibleBus, "Name")) {
        EXPECT_EQ(v->toString(), a->text(QAccessible::Name)) << q.about("Name");
    }
    if (const auto v = q.property(kAccessibleBus, "Description")) {
        EXPECT_EQ(v->toString(), a->text(QAccessible::Description)) << q.about("Description");
    }
    if (const auto v = q.property(kAccessibleBus, "Parent")) {
        EXPECT_EQ(ReferencedPath(*v), BusPathOf(parent)) << q.about("Parent");
    }
    if (const auto v = q.property(kAccessibleBus, "ChildCount")) {
        EXPECT_EQ(v->toInt(), a->childCount()) << q.about("ChildCount");
    }
}

// Where the object is (screen coordinates), and what lies at its middle.
inline void ExpectComponentAnswered(BusQuestions &q, QAccessibleInterface *a) {
    const QRect rect = a->rect();
    const uint screen = 0;
    if (const auto r = q.ask(kComponentBus, QStringLiteral("GetExtents"), {screen}, "(iiii)")) {
        EXPECT_EQ(RectIn(r->value(0)), rect) << q.about("GetExtents");
    }
    if (const auto r = q.ask(kComponentBus, QStringLiteral("GetPosition"), {screen}, "ii")) {
        EXPECT_EQ(QPoint(r->value(0).toInt(), r->value(1).toInt()), rect.topLeft()) << q.about("GetPosition");
    }
    if (const auto r = q.ask(kComponentBus, QStringLiteral("GetSize"), {}, "ii")) {
        EXPECT_EQ(QSize(r->value(0).toInt(), r->value(1).toInt()), rect.size()) << q.about("GetSize");
    }
    const QPoint middle = rect.center();
    if (const auto r =
            q.ask(kComponentBus, QStringLiteral("Contains"), {middle.x(), middle.y(), screen}, "b")) {
        EXPECT_EQ(r->value(0).toBool(), rect.contains(middle)) << q.about("Contains");
    }
    // The innermost object at the point, as the object's children tell it.
    QAccessibleInterface *at = nullptr;
    for (QAccessibleInterface *in = a->childAt(middle.x(), middle.y()); in;
         in = in->childAt(middle.x(), middle.y()))
        at = in;
    if (const auto r = q.ask(kComponentBus, QStringLiteral("GetAccessibleAtPoint"),
                             {middle.x(), middle.y(), screen}, "(so)")) {
        EXPECT_EQ(Described(ObjectAtBusPath(ReferencedPath(r->value(0)))), Described(at))
            << q.about("GetAccessibleAtPoint");
    }
}

// The text, a character, word, sentence and line of it, where its characters are, its caret,
// length, attribute run and selections.
inline void ExpectTextAnswered(BusQuestions &q, QAccessibleInterface *a) {
    QAccessibleTextInterface *t = a->textInterface();
    const int count = t->characterCount();
    ASSERT_GT(count, 0) << q.about("a text to read");
    if (const auto r = q.ask(kTextBus, QStringLiteral("GetText"), {0, count}, "s")) {
        EXPECT_EQ(r->value(0).toString(), t->text(0, count)) << q.about("GetText");
    }
    // AT-SPI's boundaries: a character, a word's start, a sentence's start, a line's start.
    const std::pair<uint, QAccessible::TextBoundaryType> pieces[] = {{0u, QAccessible::CharBoundary},
                                                                     {1u, QAccessible::WordBoundary},
                                                                     {3u, QAccessible::SentenceBoundary},
                                                                     {5u, QAccessible::LineBoundary}};
    for (int offset : {0, count / 2})
        for (const auto &[atspi, boundary] : pieces) {
            int start = -1, end = -1;
            const QString piece = t->textAtOffset(offset, boundary, &start, &end);
            if (const auto r = q.ask(kTextBus, QStringLiteral("GetTextAtOffset"), {offset, atspi}, "sii")) {
                EXPECT_EQ(*r, (QVariantList{piece, start, end}))
                    << q.about("GetTextAtOffset") << " at " << offset << ", boundary " << atspi;
            }
        }
    const uint screen = 0;
    for (int offset : {0, count - 1})
        if (const auto r = q.ask(kTextBus, QStringLiteral("GetCharacterExtents"), {offset, screen}, "iiii")) {
            EXPECT_EQ(RectOf(*r), t->characterRect(offset))
                << q.about("GetCharacterExtents") << " at " << offset;
        }
    if (const auto r = q.ask(kTextBus, QStringLiteral("GetRangeExtents"), {0, count, screen}, "iiii")) {
        const QRect range = RectOf(*r);
        EXPECT_TRUE(range.contains(t->characterRect(0)) && range.contains(t->characterRect(count - 1)))
            << q.about("GetRangeExtents");
    }
    if (const auto r = q.ask(kTextBus, QStringLiteral("GetCaretOffset"), {}, "v")) {
        EXPECT_EQ(Unwrapped(r->value(0)).toInt(), t->cursorPosition()) << q.about("GetCaretOffset");
    }
    if (const auto v = q.property(kTextBus, "CharacterCount")) {
        EXPECT_EQ(v->toInt(), count) << q.about("CharacterCount");
    }
    int runStart = -1, runEnd = -1;
    (void)t->attributes(0, &runStart, &runEnd);
    if (const auto r = q.ask(kTextBus, QStringLiteral("GetAttributeRun"), {0, false}, "a{ss}ii")) {
        EXPECT_EQ((QList<int>{r->value(1).toInt(), r->value(2).toInt()}), (QList<int>{runStart, runEnd}))
            << q.about("GetAttributeRun");
    }
    if (const auto r = q.ask(kTextBus, QStringLiteral("GetNSelections"), {}, "i")) {
        EXPECT_EQ(r->value(0).toInt(), t->selectionCount()) << q.about("GetNSelections");
    }
}

// The value and its range.
inline void ExpectValueAnswered(BusQuestions &q, QAccessibleInterface *a) {
    QAccessibleValueInterface *v = a->valueInterface();
    const std::pair<const char *, QVariant> values[] = {{"CurrentValue", v->currentValue()},
                                                        {"MinimumValue", v->minimumValue()},
                                                        {"MaximumValue", v->maximumValue()},
                                                        {"MinimumIncrement", v->minimumStepSize()}};
    for (const auto &[name, value] : values)
        if (const auto told = q.property(kValueBus, name)) {
            EXPECT_EQ(told->toDouble(), value.toDouble()) << q.about(name);
        }
}

// The size of the table, its first and last cell, the headers of the first row and column, and the
// row of a cell's index.
inline void ExpectTableAnswered(BusQuestions &q, QAccessibleInterface *a) {
    QAccessibleTableInterface *t = a->tableInterface();
    const int rows = t->rowCount(), columns = t->columnCount();
    ASSERT_GT(rows, 1) << q.about("rows to read");
    ASSERT_GT(columns, 0) << q.about("columns to read");
    if (const auto v = q.property(kTableBus, "NRows")) {
        EXPECT_EQ(v->toInt(), rows) << q.about("NRows");
    }
    if (const auto v = q.property(kTableBus, "NColumns")) {
        EXPECT_EQ(v->toInt(), columns) << q.about("NColumns");
    }
    for (const auto &[row, column] : {std::pair{0, 0}, std::pair{rows - 1, columns - 1}})
        if (const auto r = q.ask(kTableBus, QStringLiteral("GetAccessibleAt"), {row, column}, "(so)")) {
            EXPECT_EQ(Described(ObjectAtBusPath(ReferencedPath(r->value(0)))),
                      Described(t->cellAt(row, column)))
                << q.about("GetAccessibleAt") << " " << row << ", " << column;
        }
    QAccessibleTableCellInterface *first = t->cellAt(0, 0)->tableCellInterface();
    ASSERT_TRUE(first) << q.about("its first cell");
    if (const auto r = q.ask(kTableBus, QStringLiteral("GetRowHeader"), {0}, "(so)")) {
        EXPECT_EQ(Described(ObjectAtBusPath(ReferencedPath(r->value(0)))),
                  Described(first->rowHeaderCells().value(0)))
            << q.about("GetRowHeader");
    }
    if (const auto r = q.ask(kTableBus, QStringLiteral("GetColumnHeader"), {0}, "(so)")) {
        EXPECT_EQ(Described(ObjectAtBusPath(ReferencedPath(r->value(0)))),
                  Described(first->columnHeaderCells().value(0)))
            << q.about("GetColumnHeader");
    }
    QAccessibleInterface *second = t->cellAt(1, 0);
    if (const auto r = q.ask(kTableBus, QStringLiteral("GetRowAtIndex"), {a->indexOfChild(second)}, "i")) {
        EXPECT_EQ(r->value(0).toInt(), second->tableCellInterface()->rowIndex()) << q.about("GetRowAtIndex");
    }
}

// A button's press or a check box's toggle, done as a reader does it (DoAction), does what a user's
// click does: the button is clicked once, a check box ticked or cleared, and told so (toggled). Where no
// hand could click (`byHand` false: the control disabled, or its window behind a modal window) the
// object offers no action, and one asked for all the same is refused: nothing clicked.
inline void ExpectActionDoneAsAClick(BusQuestions &q, QAccessibleInterface *a, const QStringList &names, bool byHand) {
    auto *button = qobject_cast<QAbstractButton *>(a->object());
    if (!button)
        return;
    QSignalSpy clicked(button, &QAbstractButton::clicked), toggled(button, &QAbstractButton::toggled);
    const bool wasChecked = button->isChecked();
    const bool offered = byHand;
    const qsizetype press = names.indexOf(button->isCheckable() ? QAccessibleActionInterface::toggleAction()
                                                                : QAccessibleActionInterface::pressAction());
    if (byHand) {
        ASSERT_GE(press, 0) << q.about(button->isCheckable() ? "Toggle" : "Press") << " among " << names.join(u',').toStdString();
        if (const auto r = q.ask(kActionBus, QStringLiteral("DoAction"), {int(press)}, "b")) {
            EXPECT_TRUE(r->value(0).toBool()) << q.about("DoAction");
        }
        // A push button is shown pressed a moment first, as a click shows it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !clicked.isEmpty(); })) << q.about("DoAction: the click");
    } else {
        EXPECT_EQ(names, QStringList()) << q.about("actions offered where no hand could click");
        const QDBusMessage refused = q.reply(kActionBus, QStringLiteral("DoAction"), {0});
        EXPECT_EQ(refused.errorName(), QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"))
            << q.about("DoAction where no hand could click") << ": " << refused.errorMessage().toStdString();
    }
    // Time for a second click, or for one refused, to come out.
    QTest::qWait(300);
    EXPECT_EQ(clicked.size(), offered ? 1 : 0) << q.about("DoAction: clicks");
    EXPECT_EQ(button->isChecked(), button->isCheckable() && offered ? !wasChecked : wasChecked) << q.about("DoAction: ticked");
    EXPECT_EQ(toggled.size(), button->isCheckable() && offered ? 1 : 0) << q.about("DoAction: told toggled");
    if (!clicked.isEmpty()) {
        EXPECT_EQ(clicked.first().value(0).toBool(), button->isChecked()) << q.about("DoAction: the click's checked state");
    }
}

// The actions a reader offers: the object's own, and a value's steps (which the bridge offers for
// every object with a value).
inline void ExpectActionAnswered(BusQuestions &q, QAccessibleInterface *a, bool byHand) {
    QStringList names = a->actionInterface() ? a->actionInterface()->actionNames() : QStringList();
    if (a->valueInterface())
        for (const QString &step :
             {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()})
            if (!names.contains(step))
                names << step;
    if (const auto r = q.ask(kActionBus, QStringLiteral("GetActions"), {}, "a(sss)")) {
        EXPECT_EQ(ActionNamesIn(r->value(0)), names) << q.about("GetActions");
    }
    if (const auto v = q.property(kActionBus, "NActions")) {
        EXPECT_EQ(v->toInt(), names.size()) << q.about("NActions");
    }
    if (!names.isEmpty())
        if (const auto r = q.ask(kActionBus, QStringLiteral("GetName"), {0}, "s")) {
            EXPECT_EQ(r->value(0).toString(), names.first()) << q.about("GetName(0)");
        }
    ExpectActionDoneAsAClick(q, a, names, byHand);
}

// The application: its toolkit, version and locale.
inline void ExpectApplicationAnswered(BusQuestions &q) {
    if (const auto v = q.property(kApplicationBus, "ToolkitName")) {
        EXPECT_EQ(v->toString(), QStringLiteral("Qt")) << q.about("ToolkitName");
    }
    if (const auto v = q.property(kApplicationBus, "Version")) {
        EXPECT_EQ(v->toString(), QString::fromLatin1(qVersion())) << q.about("Version");
    }
    if (const auto r = q.ask(kApplicationBus, QStringLiteral("GetLocale"), {0u}, "s")) {
        EXPECT_EQ(r->value(0).toString(), QLocale().name()) << q.about("GetLocale");
    }
}

// Asks the object what a reader asks of each interface it offers; `offers` names those interfaces
// (besides Accessible), and the object must offer them, in this process and on the bus; `byHand`,
// whether a hand could work the object (false: disabled, or behind a modal window).
inline void ExpectScreenReadersQuestionsAnswered(BusClient &client, QAccessibleInterface *a,
                                                 const QString &what, const QStringList &offers,
                                                 bool byHand = true) {
    ASSERT_TRUE(a && a->isValid()) << what.toStdString();
    BusQuestions q(client, a, what);
    if (const auto r = q.ask(kAccessibleBus, QStringLiteral("GetInterfaces"), {}, "as")) {
        QStringList told = r->value(0).toStringList();
        told.removeAll(kAccessibleBus);
        QStringList wanted;
        for (const QString &i : offers)
            wanted << QStringLiteral("org.a11y.atspi.") + i;
        told.sort();
        wanted.sort();
        EXPECT_EQ(told, wanted) << q.about("GetInterfaces");
    }
    ExpectAccessibleAnswered(q, a);
    for (const QString &i : offers) {
        if (i == QLatin1String("Component"))
            ExpectComponentAnswered(q, a);
        else if (i == QLatin1String("Text"))
            ExpectTextAnswered(q, a);
        else if (i == QLatin1String("Value"))
            ExpectValueAnswered(q, a);
        else if (i == QLatin1String("Table"))
            ExpectTableAnswered(q, a);
        else if (i == QLatin1String("Action"))
            ExpectActionAnswered(q, a, byHand);
        else if (i == QLatin1String("Application"))
            ExpectApplicationAnswered(q);
    }
}

} // namespace testsupport
