#pragma once

class QPainter;

namespace Orvel::Style {

// Counts the painter saves a drawing operation makes and restores each of them
// when it goes out of scope.
class PainterSaveCounter {
public:
    explicit PainterSaveCounter(QPainter* painter, int saves = 0);
    ~PainterSaveCounter();
    PainterSaveCounter(const PainterSaveCounter&) = delete;
    PainterSaveCounter& operator=(const PainterSaveCounter&) = delete;

    // painter->save(), counted.
    void save();

private:
    QPainter* painter_;
    int saves_;
};

}  // namespace Orvel::Style
