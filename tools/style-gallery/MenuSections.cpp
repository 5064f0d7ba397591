// A menu with every kind of item, its submenu, and a menu bar.
#include "GalleryIcons.h"
#include "Sections.h"
#include "SheetSection.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace Pentimor::StyleGallery {

namespace {

QMenu* submenu(QWidget* owner)
{
    auto* menu = new QMenu(QStringLiteral("Recent styles"), owner);
    menu->addAction(QStringLiteral("Impasto"));
    menu->addAction(QStringLiteral("Glazing"));
    return menu;
}

// The menu is built without a title; callers name it where it is shown. Its items cover each kind:
// a default action with an icon and a Ctrl+O shortcut, a plain icon item, checked and unchecked
// check items, a section heading, an exclusive pair of choices, a submenu and a disabled item.
QMenu* fullMenu(QWidget* owner)
{
    auto* menu = new QMenu(owner);
    QAction* open = menu->addAction(galleryIcon("new_folder"), QStringLiteral("Open clip…"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    menu->setDefaultAction(open);
    menu->addAction(galleryIcon("to_parent"), QStringLiteral("Up one folder"));
    menu->addSeparator();
    QAction* grid = menu->addAction(QStringLiteral("Show grid"));
    grid->setCheckable(true);
    grid->setChecked(true);
    QAction* hidden = menu->addAction(QStringLiteral("Show strokes"));
    hidden->setCheckable(true);
    menu->addSection(QStringLiteral("View"));
    // A QActionGroup is exclusive by default, so List and Details draw as radio items, with List
    // checked.
    auto* views = new QActionGroup(menu);
    for (const char* name : {"List", "Details"}) {
        QAction* view = menu->addAction(QString::fromLatin1(name));
        view->setCheckable(true);
        views->addAction(view);
    }
    views->actions().constFirst()->setChecked(true);
    menu->addSeparator();
    menu->addMenu(submenu(owner));
    QAction* disabled = menu->addAction(QStringLiteral("Disabled item"));
    disabled->setEnabled(false);
    return menu;
}

}  // namespace

SheetSection* menuSection()
{
    auto* section = new SheetSection(QStringLiteral("Menus and menu bar"));
    auto* bar = new QMenuBar;
    // The untitled full menu is named File through the action addMenu returns; View is disabled to
    // show that state on the bar.
    bar->addMenu(fullMenu(section))->setText(QStringLiteral("File"));
    bar->addMenu(QStringLiteral("Edit"));
    bar->addMenu(QStringLiteral("View"))->setEnabled(false);
    bar->addMenu(QStringLiteral("Help"));
    section->addWide(bar);
    // Menus are popup windows, so they appear here as pictures. Because they are parented to the
    // section, they are deleted with it.
    section->addRow({captioned(QStringLiteral("menu"), pictureOf(fullMenu(section))),
                     captioned(QStringLiteral("submenu"), pictureOf(submenu(section)))});
    return section;
}

}  // namespace Pentimor::StyleGallery
