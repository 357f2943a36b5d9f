// Rovás for other programs: the key text as Unicode Old Hungarian letters on the
// clipboard, pasted Old Hungarian text turned back into key text, and the pads'
// drawing exported as a picture.
#include "document/key_text_box.h"
#include "document/key_text_lines.h"
#include "document/old_hungarian.h"
#include "editor/selection.h"
#include "editor/ui/form1.h"
#include "fonts/hungarian_font.h"
#include "render/pad_layout.h"
#include "render/pad_picture.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace {

QString runicFilter() {
    return Form1::tr("Runic write pad (*.svg *.pdf *.png)");
}

// askExportChoice tells the two pads apart by comparing the picked filter with this text, so the
// two translated filters must differ.
QString hungarianFilter() {
    return Form1::tr("Hungarian write pad (*.svg *.pdf *.png)");
}

// The clipboard's HTML: the lines in the writing direction, marked as Hungarian in
// the Old Hungarian script, so that pages and word processors lay them out rightly.
QString rovasHtml(const QString& text, bool rightToLeft) {
    QStringList lines = text.split(u'\n');
    // Each line is escaped before the join: escaping afterwards would turn the break tags into
    // visible text.
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    // The two-argument arg fills both places in one pass, so a %1 inside the copied text stays as
    // it is.
    return QStringLiteral("<div dir=\"%1\" lang=\"hu-Hung\">%2</div>")
        .arg(rightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr"),
             lines.join(QStringLiteral("<br>")));
}

} // namespace

void Form1::editCopyUnicode() {
    // Without a selection the whole text is copied.
    const QByteArray keyText =
        Text1->selectedText().isEmpty() ? Text1->text() : Text1->selectedText();
    UnicodeOptions options;
    options.rightToLeft = !leftToRight();
    options.marks = options.rightToLeft ? chosenUnicodeMarks() : RtlMarks::None;
    QString text = keyTextToUnicode(keyText, options);
    // rovasHtml splits at line feeds alone; a carriage return left here would end up inside its
    // lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto* data = new QMimeData;
    data->setText(text);
    data->setHtml(rovasHtml(text, options.rightToLeft));
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    setPanelText(1, tr("Copied as Unicode rovás"));
}

// The marks are for right-to-left text: left-to-right copies take none.
RtlMarks Form1::chosenUnicodeMarks() const {
    if (menuActions_.value(Command::MarksRlm)->isChecked())
        return RtlMarks::Rlm;
    if (menuActions_.value(Command::MarksEmbed)->isChecked())
        return RtlMarks::Embed;
    return RtlMarks::None;
}

QByteArray Form1::keyTextOfPasted(const QString& pasted) {
    // Clears the message of an earlier paste, so that the panel speaks of this one only.
    setPanelText(1, QString());
    if (!holdsOldHungarian(pasted))
        return selection::keyTextFromClipboard(pasted);
    const KeyTextReading reading = unicodeToKeyText(pasted);
    // Characters without a key do not stop the paste: their number and the first of them go to
    // panel 1, and the key text that was read is still returned below.
    if (!reading.unconverted.isEmpty()) {
        const Unconvertible& first = reading.unconverted.first();
        setPanelText(1, tr("Not pasted: %1 character(s) without a key, the first "
                           "%2 on line %3")
                            .arg(reading.unconverted.size())
                            .arg(describeCodePoint(first.codePoint))
                            .arg(first.line));
    }
    // Latin-1 maps each key byte to the character of the same value, so bytes above 127 come
    // through, and both kinds of paste end in the same conversion.
    return selection::keyTextFromClipboard(QString::fromLatin1(reading.keyText));
}

Form1::ExportChoice Form1::askExportChoice() {
    if (hooks_ && hooks_->exportDialog)
        return hooks_->exportDialog();
    QFileDialog dialog(this, tr("Export"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({runicFilter(), hungarianFilter()});
    dialog.setDefaultSuffix(QStringLiteral("svg"));
    // A cancelled dialog gives an empty path, which fileExport takes as nothing to do.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().first(), dialog.selectedNameFilter() == hungarianFilter()};
}

void Form1::fileExport() {
    const ExportChoice choice = askExportChoice();
    if (choice.path.isEmpty())
        return;
    const RunicLook& ru = looks_.runic;
    const HungarianLook& hu = looks_.hungarian;
    PadPictureStyle style =
        defaultPictureStyle(choice.hungarian ? PadScript::Hungarian : PadScript::Runic);
    style.leftToRight = leftToRight();
    style.cellPixels = grid_.CellPixels;
    // The weight comes from the runic look and the font family from the Hungarian one, whichever
    // pad is exported; the colours follow the choice.
    style.weight = ru.FontWeight;
    style.fore = choice.hungarian ? hu.HuForeColor : ru.RuForeColor;
    style.back = choice.hungarian ? hu.HuBackColor : ru.RuBackColor;
    style.fontFamily = hungarianFontAt(hungarianFontList(), hu.HuFontIndex);
    KeyTextLines lines;
    // LastColumn is an index from 0: with 39, the lines are 40 cells wide.
    lines.setWidth(grid_.LastColumn + 1);
    lines.setSharedText(Text1->text());
    const QString error = exportPadPicture(choice.path, DocumentCells(lines, leftToRight()), style,
                                           {QPageSize::A4, grid_.LastRow + 1});
    if (!error.isEmpty()) {
        showFileProblem(error);
        return;
    }
    setPanelText(1, tr("Exported to %1").arg(QFileInfo(choice.path).fileName()));
}
