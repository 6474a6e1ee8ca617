// BinaryStream: a file read and written as bytes, numbers and strings at any
// position, through the byte stream it owns from its creation until Close.
// Numbers of 2, 4 and 8 bytes are stored in the byte order that the stream's
// LittleEndian field chooses; a new stream uses this machine's order, little
// endian.
#pragma once
#include "core/image/bytestream.h"
#include <cstdint>

struct ObjectInstance;
struct StringObject;

// Registers the class "BinaryStream"; a second call does nothing.
void RegisterBinaryStreamClass();

// A new binary stream that takes over the open byte stream.
ObjectInstance* NewBinaryStream(ByteStream* stream);

// Where compiled code reads and writes the Boolean LittleEndian.
extern const uint32_t kLittleEndianOffset;

// Property accessors take the stream and the property parameter, which they
// do not use; setters take the new value third. A nil stream raises the
// nil-object exception. On a closed stream reads give 0 or the empty string,
// writes do nothing, Length and Position are 0 and EOF is True.
extern "C" {
ObjectInstance* FolderItemOpenBinaryFile(ObjectInstance* item, bool readWrite);
ObjectInstance* FolderItemCreateBinaryFile(ObjectInstance* item, StringObject* type);

bool BinaryStreamEOF(ObjectInstance* stream, uint32_t parameter);
int32_t BinaryStreamGetLength(ObjectInstance* stream, uint32_t parameter);
void BinaryStreamSetLength(ObjectInstance* stream, uint32_t parameter, int32_t length);
int32_t BinaryStreamGetPosition(ObjectInstance* stream, uint32_t parameter);
void BinaryStreamSetPosition(ObjectInstance* stream, uint32_t parameter, int32_t position);
void BinaryStreamClose(ObjectInstance* stream);

// A number that the file ends in the middle of reads as 0; the bytes that
// were there are passed over all the same, so the stream is then at its end.
int32_t BinaryStreamReadByte(ObjectInstance* stream);     // 0 to 255
int32_t BinaryStreamReadShort(ObjectInstance* stream);    // -32768 to 32767
int32_t BinaryStreamReadLong(ObjectInstance* stream);
double BinaryStreamReadFloat(ObjectInstance* stream);     // 4 bytes, single precision
double BinaryStreamReadDouble(ObjectInstance* stream);
void BinaryStreamWriteByte(ObjectInstance* stream, int32_t value);    // the low 8 bits
void BinaryStreamWriteShort(ObjectInstance* stream, int32_t value);   // the low 16 bits
void BinaryStreamWriteLong(ObjectInstance* stream, int32_t value);
void BinaryStreamWriteFloat(ObjectInstance* stream, float value);
void BinaryStreamWriteDouble(ObjectInstance* stream, double value);

// Read gives the next count bytes, fewer where the file ends; Write writes
// the text's bytes. A PString is a length byte and that many bytes; a text
// longer than 255 bytes is written as its first 255.
StringObject* BinaryStreamRead(ObjectInstance* stream, int32_t count);
void BinaryStreamWrite(ObjectInstance* stream, StringObject* text);
StringObject* BinaryStreamReadPString(ObjectInstance* stream);
void BinaryStreamWritePString(ObjectInstance* stream, StringObject* text);
}
