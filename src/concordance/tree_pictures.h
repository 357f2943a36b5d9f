#pragma once

#include <QIcon>
#include <QImage>

// The three pictures of the concordance tree, 13 x 13 pixels, drawn here rather
// than loaded: an open folder, a closed folder and a page.
enum class TreePicture { Open, Closed, Leaf };

QImage treePicture(TreePicture picture);

// A folder that shows itself open while its node is expanded (the view draws the
// icon's On state for an expanded node), and the page of a count node.
QIcon folderIcon();
QIcon leafIcon();
