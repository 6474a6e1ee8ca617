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

Bytes IdentifierAt(RuntimeArray* airports, int index) {
    Obj airport = RecordAt(airports, index);
    return IdentifierOf(airport.As<Apt>());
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

AirportIndex::Verdict OwnVerdict(RuntimeArray* airports, int index, const Rectangle& area) {
    Obj airport = RecordAt(airports, index);
    RuntimeArray* runways = airport.As<Apt>()->runways;
    if (RuntimeUBound(runways) < 1) return AirportIndex::kUnknown;
    Obj first = RecordAt(runways, 1);
    return area.Holds(first.As<Rwy>()->lat, first.As<Rwy>()->lon) ? AirportIndex::kInside : AirportIndex::kOutside;
}

} // namespace

void AirportIdentifiers::Build(RuntimeArray* airports) {
    airports_ = airports;
    int count = RuntimeUBound(airports);
    int slots = 16;
    while (slots < 2 * count) slots *= 2;
    mask_ = slots - 1;
    slots_ = NewIntArray(slots);
    first_ = NewIntArray(count + 1);
    for (int i = 1; i <= count; i++) {
        Bytes id = IdentifierAt(airports, i);
        int slot = Hash(id.at, id.length) & mask_;
        int first = 0;
        for (; (first = RuntimeDirectReadIntArray(slots_, slot)) != 0; slot = (slot + 1) & mask_) {
            Bytes other = IdentifierAt(airports, first);
            if (SameBytes(other.at, other.length, id.at, id.length)) break;
        }
        if (!first) RuntimeDirectWriteIntArray(slots_, slot, first = i);
        RuntimeDirectWriteIntArray(first_, i, first);
    }
}

void AirportIdentifiers::Dispose() {
    if (!slots_) return;
    RuntimeDisposeIntArray(slots_);
    RuntimeDisposeIntArray(first_);
    slots_ = first_ = nullptr;
}

int AirportIdentifiers::FirstOf(const unsigned char* identifier, int length) const {
    for (int slot = Hash(identifier, length) & mask_;; slot = (slot + 1) & mask_) {
        int first = RuntimeDirectReadIntArray(slots_, slot);
        if (first == 0) return 0;
        Bytes id = IdentifierAt(airports_, first);
        if (SameBytes(id.at, id.length, identifier, length)) return first;
    }
}

AirportIndex::AirportIndex(const AirportIdentifiers& identifiers, const Rectangle& area)
    : identifiers_(identifiers) {
    RuntimeArray* airports = identifiers.Airports();
    int count = RuntimeUBound(airports);
    verdicts_ = NewIntArray(count + 1);
    for (int i = 1; i <= count; i++) {
        int first = identifiers.FirstOf(i);
        Verdict own = OwnVerdict(airports, i, area);
        Verdict group = static_cast<Verdict>(RuntimeDirectReadIntArray(verdicts_, first));
        // one inside takes the identifier inside; a position outside beats none
        if (own > group) RuntimeDirectWriteIntArray(verdicts_, first, own);
    }
}

AirportIndex::~AirportIndex() { RuntimeDisposeIntArray(verdicts_); }

bool RowGoesInside(const AirportIndex& airports, int first, double lat, double lon, const Rectangle& area) {
    AirportIndex::Verdict verdict = airports.OfFirst(first);
    if (verdict != AirportIndex::kUnknown) return verdict == AirportIndex::kInside;
    return area.Holds(lat, lon);
}

} // namespace tessel21
