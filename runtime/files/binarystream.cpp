// BinaryStream: bytes, numbers and strings read and written at the byte
// stream's position, each value with one Read or Write of its own bytes.
#include "binarystream.h"
#include "core/objects/objects.h"
#include "core/strings/string.h"
#include "core/exceptions/win32exception.h"
#include "textstreams.h"
#include <cstddef>
#include <cstring>
#include <utility>

namespace {

struct BinaryStreamFields {
    ObjectInstance header;
    ByteStream* stream;   // owned; null once closed
    bool littleEndian;    // LittleEndian: numbers with their lowest byte first
};

ClassRecord* binaryStreamClass;

BinaryStreamFields* FieldsOf(ObjectInstance* object) {
    if (!object) RaiseBuiltinException(BuiltinException::NilObject);
    return reinterpret_cast<BinaryStreamFields*>(object);
}

// The open byte stream, or null once the stream is closed.
ByteStream* OpenStream(ObjectInstance* object) { return FieldsOf(object)->stream; }

void DestroyBinaryStream(ObjectInstance* object, ClassRecord*) {
    CloseOwnedStream(FieldsOf(object)->stream);
}

// This machine keeps numbers lowest byte first; the other order is the same
// bytes reversed.
void ToStreamOrder(const BinaryStreamFields* fields, uint8_t* bytes, uint32_t size) {
    if (!fields->littleEndian)
        for (uint32_t i = 0; i < size / 2; i++) std::swap(bytes[i], bytes[size - 1 - i]);
}

// The number at the position; one that the file ends in the middle of is 0.
template <typename T>
T ReadNumber(ObjectInstance* object) {
    T value = 0;
    BinaryStreamFields* fields = FieldsOf(object);
    if (!fields->stream) return value;
    uint8_t bytes[sizeof(T)];
    uint32_t got = 0;
    if (!fields->stream->Read(bytes, sizeof bytes, &got) || got < sizeof bytes) return value;
    ToStreamOrder(fields, bytes, sizeof bytes);
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <typename T>
void WriteNumber(ObjectInstance* object, T value) {
    BinaryStreamFields* fields = FieldsOf(object);
    if (!fields->stream) return;
    uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof bytes);
    ToStreamOrder(fields, bytes, sizeof bytes);
    fields->stream->Write(bytes, sizeof bytes);
}

// The next count bytes as a new string, fewer where the file ends.
StringObject* ReadBytes(ByteStream* stream, uint32_t count) {
    uint32_t length = stream->Length(), position = stream->Position();
    uint32_t left = length > position ? length - position : 0;
    if (count > left) count = left;
    StringRef bytes(NewBlankString(count));
    if (!bytes.get()) return nullptr;
    uint32_t got = 0;
    if (!stream->Read(WritableBytes(bytes.get()), count, &got)) got = 0;
    return StringPart(bytes.get(), 0, got);
}

// The length or the position of an open stream; 0 once it is closed.
int32_t Measured(ObjectInstance* object, uint32_t (ByteStream::*measure)()) {
    ByteStream* stream = OpenStream(object);
    return stream ? static_cast<int32_t>((stream->*measure)()) : 0;
}

// Sets the length or the position. A negative one names no place in the
// file: nothing changes.
void Place(ObjectInstance* object, bool (ByteStream::*place)(uint32_t), int32_t at) {
    ByteStream* stream = OpenStream(object);
    if (stream && at >= 0) (stream->*place)(static_cast<uint32_t>(at));
}

void WriteBytes(ByteStream* stream, const StringObject* text, uint32_t count) {
    if (count > 0) stream->Write(StringBytes(text), count);
}

} // namespace

const uint32_t kLittleEndianOffset = offsetof(BinaryStreamFields, littleEndian);

void RegisterBinaryStreamClass() {
    if (binaryStreamClass) return;
    binaryStreamClass = RegisterBuiltinClass("BinaryStream", nullptr, sizeof(BinaryStreamFields),
                                             nullptr, &DestroyBinaryStream);
}

ObjectInstance* NewBinaryStream(ByteStream* stream) {
    RegisterBinaryStreamClass();
    ObjectInstance* object = NewInstance(binaryStreamClass);
    FieldsOf(object)->stream = stream;
    FieldsOf(object)->littleEndian = true;
    return object;
}

extern "C" bool BinaryStreamEOF(ObjectInstance* object, uint32_t) {
    ByteStream* stream = OpenStream(object);
    return !stream || stream->AtEOF();
}

extern "C" int32_t BinaryStreamGetLength(ObjectInstance* object, uint32_t) {
    return Measured(object, &ByteStream::Length);
}

extern "C" void BinaryStreamSetLength(ObjectInstance* object, uint32_t, int32_t length) {
    Place(object, &ByteStream::SetLength, length);
}

extern "C" int32_t BinaryStreamGetPosition(ObjectInstance* object, uint32_t) {
    return Measured(object, &ByteStream::Position);
}

extern "C" void BinaryStreamSetPosition(ObjectInstance* object, uint32_t, int32_t position) {
    Place(object, &ByteStream::SetPosition, position);
}

extern "C" void BinaryStreamClose(ObjectInstance* object) {
    CloseOwnedStream(FieldsOf(object)->stream);
}

extern "C" int32_t BinaryStreamReadByte(ObjectInstance* object) { return ReadNumber<uint8_t>(object); }
extern "C" int32_t BinaryStreamReadShort(ObjectInstance* object) { return ReadNumber<int16_t>(object); }
extern "C" int32_t BinaryStreamReadLong(ObjectInstance* object) { return ReadNumber<int32_t>(object); }
extern "C" double BinaryStreamReadFloat(ObjectInstance* object) { return ReadNumber<float>(object); }
extern "C" double BinaryStreamReadDouble(ObjectInstance* object) { return ReadNumber<double>(object); }

extern "C" void BinaryStreamWriteByte(ObjectInstance* object, int32_t value) {
    WriteNumber(object, static_cast<uint8_t>(value));
}
extern "C" void BinaryStreamWriteShort(ObjectInstance* object, int32_t value) {
    WriteNumber(object, static_cast<int16_t>(value));
}
extern "C" void BinaryStreamWriteLong(ObjectInstance* object, int32_t value) { WriteNumber(object, value); }
extern "C" void BinaryStreamWriteFloat(ObjectInstance* object, float value) { WriteNumber(object, value); }
extern "C" void BinaryStreamWriteDouble(ObjectInstance* object, double value) { WriteNumber(object, value); }

extern "C" StringObject* BinaryStreamRead(ObjectInstance* object, int32_t count) {
    ByteStream* stream = OpenStream(object);
    if (!stream || count <= 0) return nullptr;
    return ReadBytes(stream, static_cast<uint32_t>(count));
}

extern "C" void BinaryStreamWrite(ObjectInstance* object, StringObject* text) {
    ByteStream* stream = OpenStream(object);
    if (stream) WriteBytes(stream, text, StringLength(text));
}

extern "C" StringObject* BinaryStreamReadPString(ObjectInstance* object) {
    ByteStream* stream = OpenStream(object);
    if (!stream) return nullptr;
    uint8_t length = 0;
    uint32_t got = 0;
    if (!stream->Read(&length, 1, &got) || got == 0) return nullptr;
    return ReadBytes(stream, length);
}

extern "C" void BinaryStreamWritePString(ObjectInstance* object, StringObject* text) {
    ByteStream* stream = OpenStream(object);
    if (!stream) return;
    uint8_t length = StringLength(text) > 255 ? 255 : static_cast<uint8_t>(StringLength(text));
    stream->Write(&length, 1);
    WriteBytes(stream, text, length);
}
