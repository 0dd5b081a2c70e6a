#pragma once

namespace shell {

// A component that keeps its seat's palette number for its own use (the board pawn). A
// PlayerColorCheck set for the board hands the number to the one on its object whenever it reads
// the seat's colour, so the seat colouring needs to know nothing of the board.
class ColorCountReceiver {
public:
    virtual ~ColorCountReceiver() = default;

    virtual void ReceiveColorCount(int colorCount) = 0;
};

}  // namespace shell
