#pragma once

#include <QStyle>

class QColor;

namespace Orvel::Style {

struct DrawContext;

namespace Primitives {

// The skin image names of check boxes and radio buttons for a state; the
// partial state wins over checked.
const char* checkBoxSkinName(QStyle::State state);
const char* radioButtonSkinName(QStyle::State state);

bool branch(const DrawContext& c);
bool checkBoxSkin(const DrawContext& c);
bool radioButtonSkin(const DrawContext& c);
bool headerArrow(const DrawContext& c);
// Other options than menu items get Qt's check mark.
bool menuCheckMark(const DrawContext& c);
bool classicToolBarHandle(const DrawContext& c);
bool classicToolBarSeparator(const DrawContext& c);
bool itemViewItemDrop(const DrawContext& c);

bool modernCheckBox(const DrawContext& c);
bool modernRadioButton(const DrawContext& c);
bool modernToolBarHandle(const DrawContext& c);
bool modernToolBarSeparator(const DrawContext& c);

bool darkShadowRadioButton(const DrawContext& c);

}  // namespace Primitives
}  // namespace Orvel::Style
