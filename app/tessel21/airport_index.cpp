#include "airport_index.h"
#include "line_fields.h"

namespace tessel21 {
namespace {

struct Bytes {
    const unsigned char* at;
    int length;
};

// an identifier without the blanks around it
Bytes IdentifierOf(const Apt* apt) {
    StringObject* s = apt->icao;
    Bytes b = {s ? s->block + 1 : nullptr, s ? static_cast<int>(s->length) : 0};
    while (b.length > 0 && (b.at[0] == ' ' || b.at[0] == '\t')) b.at++, b.length--;
    while (b.length > 0 && (b.at[b.length - 1] == ' ' || b.at[b.length - 1] == '\t')) b.length--;
    return b;
}

unsigned Hash(const unsigned char* at, int length) {
    unsigned hash = 2166136261u;   // FNV-1a
    for (int i = 0; i < length; i++) hash = (hash ^ at[i]) * 16777619u;
    return hash;
}

RuntimeArray* NewIntArray(int count) {
    RuntimeArray* array = RuntimeCreateArray();
    RuntimeArrayCreateAddIndex(array, 0, count - 1);
    return array;
}

AirportIndex::Verdict VerdictOf(const Apt* apt, const Rectangle& area) {
    if (RuntimeUBound(apt->runways) < 1) return AirportIndex::kUnknown;
    Obj first = RecordAt(apt->runways, 1);
    return area.Holds(first.As<Rwy>()->lat, first.As<Rwy>()->lon) ? AirportIndex::kInside : AirportIndex::kOutside;
}

} // namespace

AirportIndex::AirportIndex(RuntimeArray* airports, const Rectangle& area) : airports_(airports) {
    int count = RuntimeUBound(airports);
    int slots = 16;
    while (slots < 2 * count) slots *= 2;
    mask_ = slots - 1;
    slots_ = NewIntArray(slots);
    verdicts_ = NewIntArray(count + 1);
    for (int i = 1; i <= count; i++) {
        Obj airport = RecordAt(airports, i);
        const Apt* apt = airport.As<Apt>();
        RuntimeDirectWriteIntArray(verdicts_, i, VerdictOf(apt, area));
        Bytes id = IdentifierOf(apt);
        int slot = Hash(id.at, id.length) & mask_;
        while (RuntimeDirectReadIntArray(slots_, slot) != 0) slot = (slot + 1) & mask_;
        RuntimeDirectWriteIntArray(slots_, slot, i);
    }
}

AirportIndex::~AirportIndex() {
    RuntimeDisposeIntArray(slots_);
    RuntimeDisposeIntArray(verdicts_);
}

AirportIndex::Verdict AirportIndex::Of(const unsigned char* identifier, int length) const {
    Verdict verdict = kUnknown;
    for (int slot = Hash(identifier, length) & mask_;; slot = (slot + 1) & mask_) {
        int index = RuntimeDirectReadIntArray(slots_, slot);
        if (index == 0) return verdict;
        Obj airport = RecordAt(airports_, index);
        Bytes id = IdentifierOf(airport.As<Apt>());
        if (!SameBytes(id.at, id.length, identifier, length)) continue;
        Verdict own = static_cast<Verdict>(RuntimeDirectReadIntArray(verdicts_, index));
        if (own == kInside) return kInside;
        if (own == kOutside) verdict = kOutside;
    }
}

} // namespace tessel21
