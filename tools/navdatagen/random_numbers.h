// The generators' numbers: a plain linear congruential sequence, so that the
// same seed and sizes always give the same bytes on every machine.
#pragma once

namespace navdata {

class Random {
public:
    explicit Random(unsigned seed) : state_(seed) {}
    unsigned Next() { state_ = state_ * 1103515245u + 12345u; return state_ >> 8; }
    int Below(int n) { return static_cast<int>(Next() % static_cast<unsigned>(n)); }
    double Between(double low, double high) { return low + (high - low) * (Next() % 1000000) / 1000000.0; }

private:
    unsigned state_;
};

} // namespace navdata
