#pragma once
// What a window shows of its texts at the size it has: each fits its control, or the control shows it
// cut with "…" and whole as its tool tip; and English made longer for the layouts to be tried in.
#include "core/widgets/Elision.h"
#include "core/widgets/SkinButton.h"
#include "core/widgets/StdControls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include "core/widgets/RichEditNew.h"
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <gtest/gtest.h>

namespace readable {

// Lets the layouts answer the changes made since the last look (each level of nesting posts its
// request to the next).
inline void Settle() {
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

inline QString NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The room a widget gives its text, and the texts it must show whole.
inline int TextRoom(const QWidget* w) {
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        return c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width() - 4;
    }
    if (const auto* e = qobject_cast<const TRichEdit*>(w))
        return e->textRoom();
    // A standard button's caption has the room its style gives the contents.
    const auto contents = [](const QAbstractButton* b, QStyle::SubElement element) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        return b->style()->subElementRect(element, &opt, b).width();
    };
    if (const auto* r = qobject_cast<const QRadioButton*>(w))
        return contents(r, QStyle::SE_RadioButtonContents);
    if (const auto* c = qobject_cast<const QCheckBox*>(w))
        return contents(c, QStyle::SE_CheckBoxContents);
    if (const auto* b = qobject_cast<const QPushButton*>(w))
        return contents(b, QStyle::SE_PushButtonContents);
    if (qobject_cast<const TSkinButton*>(w))
        return w->width() - 20;   // clear of the rounded ends
    if (qobject_cast<const QAbstractButton*>(w))
        return w->width() - 8;
    if (const auto* p = qobject_cast<const TPanel*>(w))
        return p->contentsRect().width();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->contentsRect().width() - l->indent() - 2 * l->margin();
    return w->width();
}
inline QStringList ShownTexts(const QWidget* w) {
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        QStringList all;   // any entry may be the one shown
        for (int i = 0; i < c->count(); ++i)
            all << c->itemText(i);
        return all << c->currentText();
    }
    if (const auto* e = qobject_cast<const TRichEdit*>(w))
        return {e->toPlainText()};
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return {b->text()};
    if (const auto* l = qobject_cast<const QLabel*>(w); l && !qobject_cast<const TImage*>(w) && !l->wordWrap())
        return {l->text()};
    if (const auto* p = qobject_cast<const TPanel*>(w))
        return {p->Caption()};
    return {};
}

// Each text fits its control, or the control shows it cut with "…" and whole as its tool tip. A
// list shows one entry at a time: an entry not shown may be longer than the list where the list cuts
// whichever it shows.
inline void ExpectTextsShown(const QWidget* w, const std::string& name) {
    const int room = TextRoom(w);
    const QFontMetrics fm = w->fontMetrics();
    const auto* list = qobject_cast<const QComboBox*>(w);
    for (const QString& text : ShownTexts(w)) {
        if (text.isEmpty() || fm.horizontalAdvance(text) <= room)
            continue;
        if (list && !list->isEditable() && text != list->currentText()) {
            EXPECT_TRUE(qobject_cast<const TComboBox*>(w)) << name << " cannot show \"" << text.toStdString() << "\"";
            continue;
        }
        const QString elided = elision::ElidedText(w);
        EXPECT_TRUE(elided.endsWith(QChar(0x2026)) && fm.horizontalAdvance(elided) <= room && w->toolTip() == text)
            << name << " cuts off \"" << text.toStdString() << "\" (shows \"" << elided.toStdString()
            << "\", tool tip \"" << w->toolTip().toStdString() << "\")";
    }
}

// Every visible control of a window shows its texts whole or cut with its tool tip.
inline void ExpectWindowReadable(const QWidget* window, const std::string& where) {
    SCOPED_TRACE(where);
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window) && (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
                                       qobject_cast<const QComboBox*>(w) || qobject_cast<const TPanel*>(w)))
            ExpectTextsShown(w, NameOf(w).toStdString());
}

// English.xml with every text a user reads lengthened: "Long" doubles the vowels (some 40 % more, as
// German and Russian run), "Wide" sets every letter as its full-width form (twice as wide, as the
// CJK scripts set). Counts, unit symbols and format placeholders stay as they are.
inline QString Stretched(const QString& text, const QString& how) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool placeholder = i > 0 && text[i - 1] == QLatin1Char('%');
        if (how == QLatin1String("Long")) {
            out += c;
            if (!placeholder && QStringLiteral("aeiouAEIOU").contains(c))
                out += c;
        } else {
            const bool letter = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
            out += letter && !placeholder ? QChar(c.unicode() - 0x21 + 0xFF01) : c;
        }
    }
    return out;
}

inline QByteArray PseudoTranslation(const QString& how) {
    QFile file(QStringLiteral(KVS_APP_DIR "/Language/English.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader in(&file);
    QByteArray xml;
    QXmlStreamWriter out(&xml);
    QStringList path;
    while (!in.atEnd()) {
        switch (in.readNext()) {
        case QXmlStreamReader::StartDocument: out.writeStartDocument(); break;
        case QXmlStreamReader::EndDocument: out.writeEndDocument(); break;
        case QXmlStreamReader::StartElement: {
            path << in.name().toString();
            out.writeStartElement(in.name().toString());
            const bool texts = path.value(1) == QLatin1String("FormTexts");
            for (const QXmlStreamAttribute& a : in.attributes()) {
                const bool counted = a.value().toString().toInt() != 0 || a.value() == QLatin1String("0");
                const bool text = texts && a.name() == QLatin1String("value") && !counted;
                out.writeAttribute(a.name().toString(), text ? Stretched(a.value().toString(), how) : a.value().toString());
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            path.removeLast();
            out.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (!in.isWhitespace())
                out.writeCharacters(path.value(1) == QLatin1String("Messages") ? Stretched(in.text().toString(), how)
                                                                               : in.text().toString());
            break;
        default: break;
        }
    }
    return in.hasError() ? QByteArray() : xml;
}


} // namespace readable
