// The blank-separated fields of a line of X-Plane's current data files:
// fields are runs of bytes other than blank and tab, counted from 0. The
// line's bytes are read in place; nothing is copied until a field is asked
// for as a string or a number.
#pragma once
#include "references.h"

namespace tessel21 {

class Fields {
public:
    static constexpr int kKept = 24;   // enough for every field the program reads

    explicit Fields(StringObject* line);

    // every field of the line, also those beyond kKept
    int Count() const { return count_; }
    bool Has(int index) const { return index < count_ && index < kKept; }

    // digits only
    bool IsDigits(int index) const;
    // an optional sign, digits and at most one decimal point, with at least
    // one digit: what the files write their coordinates as
    bool IsNumber(int index) const;
    bool Is(int index, const char* text) const;
    bool LastIs(const char* text) const;
    // the value of a field of digits, 0 for any other; a value stops
    // growing past 100,000,000, which is no row code and no version
    int Whole(int index) const;
    // the value of a number field, read as StringVal reads it
    double Value(int index) const;
    // the field as a new string
    Str Text(int index) const;

    const unsigned char* Bytes(int index) const { return bytes_ + start_[index]; }
    int Length(int index) const { return length_[index]; }

private:
    StringObject* line_;
    const unsigned char* bytes_;
    int count_ = 0;
    int lastStart_ = 0, lastLength_ = 0;
    int start_[kKept];
    int length_[kKept];
};

// byte for byte, whole field
bool SameBytes(const unsigned char* a, int aLength, const unsigned char* b, int bLength);

} // namespace tessel21
