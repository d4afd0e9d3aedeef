#pragma once
// A form's components as history entries and back. Components are stored by name, in the order of
// the form's component list, with the property names of the file format:
//
//   edit                   .Text
//   rich edit              .Text, and .Font.Color= Red while its text is red
//   TrichEditNew           (also a rich edit) .Text again, .Dec
//   label, Tag 1..7999     .Caption
//   radio button, check box .Checked (True/False)
//   combo box              .ItemIndex; an editable one .Text
//   unit button            .Caption, .Enabled (-1/0), .CurNum, .ItemIndex
//   skin button            .Enabled (-1/0)
//   string grid            .RowCount, .ColCount, .Cells[c,r] column by column
//   page control           .ActivePageIndex
//
// A string grid's fixed row (its "FixedRows" property, 0 when unset) is its header: the file
// counts it among the rows, first, with the headings as its cells; a restore keeps the headings
// the form gave and starts below them.
#include "core/history/HistoryFile.h"

#include <QList>

class TForm;

// The entries of every savable component, numbers written with the decimal separator in use.
QList<HistoryEntry> CollectHistoryEntries(const TForm& form);

// Applies a parsed history text to the form. Values that do not parse or lie outside their range
// (an item index past the list, a unit index past the unit button's units) are skipped; a property
// the file lacks takes the format's default. Inputs are set first and results (read-only fields,
// labels, unit and skin buttons) last, so that the inputs' change handlers, which clear results,
// run before the results come back. Answers the number of usable entries taken from the file;
// with none the form is left exactly as it was.
//
// Numbers are read with the separator the file names; the separator in use is put back afterwards.
//
// A file naming a list entry no list of a form holds (beyond history::MaxListEntries) is no file a
// form saved: nothing is applied and 0 answered.
int ApplyHistory(TForm& form, const HistoryDocument& doc);

// The lists whose entry the file names but which, as the form stands, hold no such entry. After the
// form's last restore (its lists built for the restored choices) any such choice means the file
// does not belong to the form: calculating on the list's previous entry would answer another question.
int ChoicesOutOfRange(const TForm& form, const HistoryDocument& doc);
