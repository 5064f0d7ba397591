// Item views with headers, group boxes, line edits and frames, and a small
// main window with a tool bar, a splitter and a status bar.
#include "GalleryIcons.h"
#include "Sections.h"
#include "SheetSection.h"

#include "orvellib/style/WidgetProperties.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace Pentimor::StyleGallery {

namespace {

using namespace Orvel::Style;

// Builds a tree with two top-level items: Canvas, with Underpainting (holding Wash) and Details,
// and Signature, holding Hidden. Only Canvas and Underpainting are expanded, so Signature shows a
// collapsed branch next to the expanded ones. The current item, Underpainting, sits inside the
// open branch, so its highlight is visible.
QTreeWidget* tree()
{
    auto* tree = new QTreeWidget;
    tree->setHeaderLabels({QStringLiteral("Layer"), QStringLiteral("Strokes")});
    auto* canvas = new QTreeWidgetItem(tree, {QStringLiteral("Canvas"), QStringLiteral("1200")});
    auto* under = new QTreeWidgetItem(canvas, {QStringLiteral("Underpainting"), QStringLiteral("300")});
    new QTreeWidgetItem(under, {QStringLiteral("Wash"), QStringLiteral("40")});
    new QTreeWidgetItem(canvas, {QStringLiteral("Details"), QStringLiteral("900")});
    new QTreeWidgetItem(tree, {QStringLiteral("Signature"), QStringLiteral("12")});
    // Index 1 is Signature, the second top-level item added above. Its child stays collapsed
    // because it is never expanded.
    new QTreeWidgetItem(tree->topLevelItem(1), {QStringLiteral("Hidden"), QStringLiteral("0")});
    // The first column follows its contents, so the indented layer names are not cut off.
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree->expandItem(canvas);
    tree->expandItem(under);
    tree->setCurrentItem(under);
    tree->setFixedSize(230, 150);
    return tree;
}

// Fills a 3 by 3 table where each cell holds (row + 1) * (column + 2). For example, row 0, column
// 0 gives 2, and row 2, column 2 gives 12.
QTableWidget* table()
{
    auto* table = new QTableWidget(3, 3);
    table->setHorizontalHeaderLabels({QStringLiteral("Size"), QStringLiteral("Length"), QStringLiteral("Angle")});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            table->setItem(row, column, new QTableWidgetItem(QString::number((row + 1) * (column + 2))));
    }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Only the header's arrow is drawn, ascending on the Length column. Sorting is never enabled,
    // so the cells keep their order.
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    // The current cell is the middle one, holding (1 + 1) * (1 + 2) = 6.
    table->setCurrentCell(1, 1);
    table->setFixedSize(230, 120);
    return table;
}

// Builds four check items covering all three check states. Extended selection allows more than one
// selected item, so Palette knife (unchecked) and Sponge (partially checked) are both selected.
// Brush and Rag are checked but not selected.
QListWidget* list()
{
    auto* list = new QListWidget;
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const std::pair<const char*, Qt::CheckState> items[] = {{"Brush", Qt::Checked},
                                                            {"Palette knife", Qt::Unchecked},
                                                            {"Sponge", Qt::PartiallyChecked},
                                                            {"Rag", Qt::Checked}};
    for (const auto& [text, state] : items) {
        auto* item = new QListWidgetItem(galleryIcon("view_list"), QString::fromLatin1(text), list);
        // Adds the user-checkable flag to the item's existing flags rather than replacing them, so
        // the item stays selectable and enabled.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(state);
    }
    list->item(1)->setSelected(true);
    list->item(2)->setSelected(true);
    list->setFixedSize(170, 110);
    return list;
}

// Builds a fixed 150 by 80 group box holding one label. The caller chooses whether it is flat and
// whether its title carries a check box.
QGroupBox* groupBox(const char* title, bool flat, bool checkable)
{
    auto* box = new QGroupBox(QString::fromLatin1(title));
    box->setFlat(flat);
    box->setCheckable(checkable);
    auto* column = new QVBoxLayout(box);
    column->addWidget(new QLabel(QStringLiteral("Contents")));
    box->setFixedSize(150, 80);
    return box;
}

// Uses a centred QLabel as the QFrame. A line width of 2 with a mid-line width of 1 lets shapes
// that draw a mid line show one.
QFrame* frame(const QString& caption, QFrame::Shape shape, QFrame::Shadow shadow)
{
    auto* frame = new QLabel(caption);
    frame->setAlignment(Qt::AlignCenter);
    frame->setFrameShape(shape);
    frame->setFrameShadow(shadow);
    frame->setLineWidth(2);
    frame->setMidLineWidth(1);
    frame->setFixedSize(90, 40);
    return frame;
}

// With no property name, the edit is left plain. Otherwise the named property is set to true.
QLineEdit* lineEdit(const char* text, const char* property = nullptr)
{
    auto* edit = new QLineEdit(QString::fromLatin1(text));
    if (property)
        edit->setProperty(property, true);
    edit->setFixedWidth(140);
    return edit;
}

}  // namespace

// Places the tree and the table side by side in the first row and the list alone in the second.
SheetSection* itemViewSection()
{
    auto* section = new SheetSection(QStringLiteral("Headers and item views"));
    section->addRow({captioned(QStringLiteral("tree"), tree()), captioned(QStringLiteral("table"), table())});
    section->addRow({captioned(QStringLiteral("list with selection and check items"), list())});
    return section;
}

SheetSection* groupBoxSection()
{
    auto* section = new SheetSection(QStringLiteral("Group boxes"));
    // This box is checkable, so the picture shows a disabled title check box as well as disabled
    // contents.
    auto* disabled = groupBox("Disabled", false, true);
    disabled->setEnabled(false);
    section->addRow({groupBox("Framed", false, false), groupBox("Flat", true, false)});
    section->addRow({groupBox("Checkable", false, true), disabled});
    return section;
}

SheetSection* lineEditAndFrameSection()
{
    auto* section = new SheetSection(QStringLiteral("Line edits and frames"));
    // The text stays empty so the placeholder shows.
    auto* placeholder = lineEdit("");
    placeholder->setPlaceholderText(QStringLiteral("Placeholder"));
    auto* disabled = lineEdit("Disabled");
    disabled->setEnabled(false);
    section->addRow({lineEdit("Text"), placeholder, disabled});
    // Each edit in this row has one boolean property set to true and is captioned with that
    // property's name.
    section->addRow({captioned(QStringLiteral("qlineEditModernStyle"),
                               lineEdit("Modern", WidgetProperty::qlineEditModernStyle)),
                     captioned(QStringLiteral("About"), lineEdit("About", WidgetProperty::about)),
                     captioned(QStringLiteral("NoFrame"), lineEdit("No frame", WidgetProperty::noFrame))});

    // Shapes and shadows make a grid of three rows (one per shadow) by four columns (one per
    // shape). Each caption is the shape and shadow on two lines, such as "Panel\nSunken".
    const std::pair<const char*, QFrame::Shape> shapes[] = {{"Box", QFrame::Box},
                                                            {"Panel", QFrame::Panel},
                                                            {"WinPanel", QFrame::WinPanel},
                                                            {"StyledPanel", QFrame::StyledPanel}};
    const std::pair<const char*, QFrame::Shadow> shadows[] = {
        {"Plain", QFrame::Plain}, {"Raised", QFrame::Raised}, {"Sunken", QFrame::Sunken}};
    for (const auto& [shadowName, shadow] : shadows) {
        QWidget* row[4] = {};
        int n = 0;
        for (const auto& [shapeName, shape] : shapes)
            row[n++] = frame(QStringLiteral("%1\n%2").arg(QLatin1String(shapeName), QLatin1String(shadowName)),
                             shape, shadow);
        section->addRow({row[0], row[1], row[2], row[3]});
    }
    // The horizontal and vertical lines carry empty captions and are both sunken.
    QWidget* lines[2] = {frame(QString(), QFrame::HLine, QFrame::Sunken),
                         frame(QString(), QFrame::VLine, QFrame::Sunken)};
    section->addRow({captioned(QStringLiteral("HLine"), lines[0]), captioned(QStringLiteral("VLine"), lines[1])});

    QWidget* rounded[3] = {};
    int n = 0;
    // Each rounded shape name serves both as the caption and as the value of the shape property on
    // a plain StyledPanel frame.
    for (const char* shape : {Shape::RoundedBox, Shape::RoundedFill, Shape::RoundedFillBack}) {
        QFrame* shaped = frame(QString::fromLatin1(shape), QFrame::StyledPanel, QFrame::Plain);
        shaped->setProperty(WidgetProperty::shape, QString::fromLatin1(shape));
        rounded[n++] = shaped;
    }
    section->addRow({rounded[0], rounded[1], rounded[2]});
    return section;
}

// Builds a small main window with a movable tool bar, a two-pane splitter and a status bar, added
// to the section as one wide item.
SheetSection* barsAndSplitterSection()
{
    auto* section = new SheetSection(QStringLiteral("Tool bar, splitter and status bar"));
    // The Qt::Widget flag, with no parent, makes the main window a plain widget rather than a
    // window, so it can be placed inside the sheet.
    auto* window = new QMainWindow(nullptr, Qt::Widget);
    auto* tools = window->addToolBar(QStringLiteral("Tools"));
    tools->setMovable(true);
    tools->addAction(galleryIcon("arrow_back"), QStringLiteral("Back"));
    tools->addAction(galleryIcon("arrow_forward"), QStringLiteral("Forward"));
    tools->addSeparator();
    tools->addAction(galleryIcon("new_folder"), QStringLiteral("New folder"));
    tools->addSeparator();
    // The last action is checkable, so the tool bar shows a toggle button next to plain ones.
    tools->addAction(galleryIcon("view_detail"), QStringLiteral("Details"))->setCheckable(true);
    auto* splitter = new QSplitter;
    splitter->addWidget(new QTextEdit(QStringLiteral("Left pane")));
    splitter->addWidget(new QTextEdit(QStringLiteral("Right pane")));
    splitter->setHandleWidth(6);
    window->setCentralWidget(splitter);
    window->statusBar()->showMessage(QStringLiteral("Ready"));
    // A permanent widget sits beside the temporary "Ready" message and stays when the message
    // changes.
    window->statusBar()->addPermanentWidget(new QLabel(QStringLiteral("Frame 12 of 240")));
    window->statusBar()->setSizeGripEnabled(true);
    window->setMinimumSize(420, 200);
    section->addWide(window);
    return section;
}

}  // namespace Pentimor::StyleGallery
