// Dock panels and the library's dialogs, pictured as the windows they are.
#include "Sections.h"
#include "SheetSection.h"

#include "orvellib/gui/dialogs/OrvelMessageBox.h"
#include "orvellib/gui/dialogs/TitleBarBits.h"
#include "orvellib/gui/docks/DockPanel.h"
#include "orvellib/gui/docks/DockPanelGroup.h"
#include "orvellib/gui/docks/FloatingDock.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace Pentimor::StyleGallery {

namespace {

using namespace Orvel::GUI;

// A panel whose content is a few controls, owned by its group.
void addPanel(DockPanelGroup* group, const char* title, const char* text)
{
    // The content is created as a child of the group and hidden here. The DockPanel receives it,
    // and the group then takes the panel, so the group owns both.
    auto* content = new QWidget(group);
    auto* column = new QVBoxLayout(content);
    column->addWidget(new QLabel(QString::fromLatin1(text)));
    column->addWidget(new QSlider(Qt::Horizontal));
    column->addWidget(new QCheckBox(QStringLiteral("Enabled")));
    content->hide();
    group->addPanel(new DockPanel(QString::fromLatin1(title), content, group));
}

QWidget* dialogBody()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->addWidget(new QLabel(QStringLiteral("Export the painted clip as frames.")));
    column->addWidget(new QCheckBox(QStringLiteral("Keep the original frame rate")));
    return body;
}

}  // namespace

// The floating dock is parented to the section and holds two groups: Brush and Colour in the
// first, Canvas in the second. The row holds pictureOf(dock), not the dock itself.
SheetSection* dockSection()
{
    auto* section = new SheetSection(QStringLiteral("Dock panels"));
    auto* dock = new FloatingDock(section);
    // The groups are created without a parent and handed to the dock before any panels are added
    // to them.
    auto* first = new DockPanelGroup;
    auto* second = new DockPanelGroup;
    dock->addGroup(first);
    dock->addGroup(second);
    addPanel(first, "Brush", "Brush size and length");
    addPanel(first, "Colour", "Colour jitter");
    addPanel(second, "Canvas", "Canvas texture");
    dock->setMinimumSize(260, 330);
    section->addRow({captioned(QStringLiteral("floating dock, two panel groups"), pictureOf(dock))});
    return section;
}

SheetSection* dialogSection()
{
    auto* section = new SheetSection(QStringLiteral("Dialogs"));
    // The dialog gets an app icon, title text, and close and maximize buttons, and is parented to
    // the section.
    auto* dialog = new FileOptionsDialog(section, AppIcon | TitleText | CloseButton | MaximizeButton);
    dialog->setWindowTitle(QStringLiteral("Export frames"));
    auto* column = new QVBoxLayout(dialog);
    // The dialog draws its own title bar; the contents start below it.
    column->setContentsMargins(9, titleBarHeight + 6, 9, 9);
    column->addWidget(dialogBody());
    // The message box asks a question with Yes and No buttons and is parented to the section like
    // the dialog.
    auto* box = new OrvelMessageBox(2, QStringLiteral("Replace frames"),
                                    QStringLiteral("The folder already holds painted frames. Replace them?"),
                                    QDialogButtonBox::Yes | QDialogButtonBox::No, section);
    // Both windows appear through pictureOf, captioned with their class names.
    section->addRow({captioned(QStringLiteral("FileOptionsDialog"), pictureOf(dialog)),
                     captioned(QStringLiteral("OrvelMessageBox"), pictureOf(box))});
    return section;
}

}  // namespace Pentimor::StyleGallery
