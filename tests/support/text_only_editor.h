#pragma once

#include "document/key_text_box.h"
#include "editor/editor_interface.h"

#include <QImage>
#include <QString>

namespace testing_support {

// An editor that is only its key-text box, wrapped at 55 columns: for windows that
// read the document (the concordance) and ask nothing else of the editor's pads,
// panels or menus, whose calls do nothing here.
class TextOnlyEditor : public EditorInterface {
public:
    TextOnlyEditor() { box.setWrapWidth(55); }
    KeyTextDocument& document() override { return box; }
    const PadGrid& grid() const override { return grid_; }
    void setPanelText(int, const QString&) override {}
    void showSelectionOnPads() override {}
    void setCommandEnabled(Command, bool) override {}
    QImage runicPadImage() override { return {}; }
    QImage hungarianPadImage() override { return {}; }

    KeyTextBox box;

private:
    PadGrid grid_;
};

} // namespace testing_support
