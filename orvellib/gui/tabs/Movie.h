#pragma once

#include <QMovie>

namespace Orvel::GUI {

// An animation that drives the icon of one or more tabs of a TabBar.
class Movie : public QMovie {
    Q_OBJECT
public:
    using QMovie::QMovie;
};

}  // namespace Orvel::GUI
