#include "line_fields.h"

namespace tessel21 {
namespace {

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

int TextLength(const char* text) {
    int n = 0;
    while (text[n]) n++;
    return n;
}

} // namespace

bool SameBytes(const unsigned char* a, int aLength, const unsigned char* b, int bLength) {
    if (aLength != bLength) return false;
    for (int i = 0; i < aLength; i++)
        if (a[i] != b[i]) return false;
    return true;
}

Fields::Fields(StringObject* line) : line_(line), bytes_(line ? line->block + 1 : nullptr) {
    int length = line ? static_cast<int>(line->length) : 0;
    for (int at = 0; at < length;) {
        if (IsBlank(bytes_[at])) {
            at++;
            continue;
        }
        int start = at;
        while (at < length && !IsBlank(bytes_[at])) at++;
        if (count_ < kKept) {
            start_[count_] = start;
            length_[count_] = at - start;
        }
        lastStart_ = start;
        lastLength_ = at - start;
        count_++;
    }
}

bool Fields::IsDigits(int index) const {
    if (!Has(index)) return false;
    for (int i = 0; i < length_[index]; i++)
        if (!IsDigit(Bytes(index)[i])) return false;
    return true;
}

bool Fields::IsNumber(int index) const {
    if (!Has(index)) return false;
    const unsigned char* b = Bytes(index);
    int i = 0, n = length_[index], digits = 0, points = 0;
    if (b[0] == '+' || b[0] == '-') i++;
    for (; i < n; i++) {
        if (IsDigit(b[i])) digits++;
        else if (b[i] == '.' && points == 0) points++;
        else return false;
    }
    return digits > 0;
}

bool Fields::Is(int index, const char* text) const {
    return Has(index) && SameBytes(Bytes(index), length_[index], reinterpret_cast<const unsigned char*>(text),
                                   TextLength(text));
}

bool Fields::LastIs(const char* text) const {
    return count_ > 0 && SameBytes(bytes_ + lastStart_, lastLength_, reinterpret_cast<const unsigned char*>(text),
                                   TextLength(text));
}

int Fields::Whole(int index) const {
    if (!IsDigits(index)) return 0;
    int value = 0;
    for (int i = 0; i < length_[index] && value < 100000000; i++) value = value * 10 + (Bytes(index)[i] - '0');
    return value;
}

double Fields::Value(int index) const { return StringVal(Text(index)); }

Str Fields::Text(int index) const {
    if (!Has(index)) return Str();
    return Str(StringMid3(line_, start_[index] + 1, length_[index]));
}

} // namespace tessel21
