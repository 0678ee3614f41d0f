#pragma once
// A spot the player rubs with a tool: its picture's opacity follows a counter
// that moves by 2 on every hit. Dirt is rubbed away from 255 and is clean at 29
// or below; lather is rubbed on from 0 and is full at 221 or above. The last hit
// snaps the counter to 0 or 255 so the spot ends fully gone or fully there.

namespace spa {

class RubCounter {
public:
    enum class Direction { RubAway, RubOn };

    explicit RubCounter(Direction d) : direction_(d), value_(d == Direction::RubAway ? 255 : 0) {}

    // One hit; true when this hit finished the spot.
    bool hit() {
        if (direction_ == Direction::RubAway) {
            value_ -= 2;
            if (value_ <= kCleanAt) value_ = 0;
        } else {
            value_ += 2;
            if (value_ >= kFullAt) value_ = 255;
        }
        return finished();
    }

    bool finished() const { return direction_ == Direction::RubAway ? value_ <= kCleanAt : value_ >= kFullAt; }
    int value() const { return value_; }

    static constexpr int kCleanAt = 29;
    static constexpr int kFullAt = 221;

private:
    Direction direction_;
    int value_;
};

}  // namespace spa
