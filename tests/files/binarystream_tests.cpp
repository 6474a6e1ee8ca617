// Binary files on Wine's file system, through the routines that images and
// plug-ins bind by name: numbers in both byte orders, strings, positions,
// the end, short reads, closed streams and files that cannot be opened.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "core/entrytable/entrytable.h"
#include "core/objects/objects.h"
#include "core/strings/string.h"
#include "files/binarystream.h"
#include "files/fileclasses.h"
#include "msgboxwatcher.h"
#include "testfiles.h"

namespace {

// A routine called by its name, looked up at each call as the image linker
// looks it up.
template <typename Signature>
struct Bound;
template <typename Result, typename... Arguments>
struct Bound<Result(Arguments...)> {
    const char* name;
    Result operator()(Arguments... arguments) const {
        return reinterpret_cast<Result (*)(Arguments...)>(LinkLookup(name))(arguments...);
    }
};

using Object = ObjectInstance*;
const Bound<Object(Object, bool)> OpenBinaryFile{"FolderItemOpenBinaryFile"};
const Bound<Object(Object, StringObject*)> CreateBinaryFile{"FolderItemCreateBinaryFile"};
const Bound<bool(Object, uint32_t)> IsAtEOF{"BinaryStreamEOF"};
const Bound<int32_t(Object, uint32_t)> GetLength{"BinaryStreamGetLength"};
const Bound<void(Object, uint32_t, int32_t)> SetLength{"BinaryStreamSetLength"};
const Bound<int32_t(Object, uint32_t)> GetPosition{"BinaryStreamGetPosition"};
const Bound<void(Object, uint32_t, int32_t)> SetPosition{"BinaryStreamSetPosition"};
const Bound<void(Object)> Close{"BinaryStreamClose"};
const Bound<int32_t(Object)> ReadByte{"BinaryStreamReadByte"};
const Bound<int32_t(Object)> ReadShort{"BinaryStreamReadShort"};
const Bound<int32_t(Object)> ReadLong{"BinaryStreamReadLong"};
const Bound<double(Object)> ReadFloat{"BinaryStreamReadFloat"};
const Bound<double(Object)> ReadDouble{"BinaryStreamReadDouble"};
const Bound<void(Object, int32_t)> WriteByte{"BinaryStreamWriteByte"};
const Bound<void(Object, int32_t)> WriteShort{"BinaryStreamWriteShort"};
const Bound<void(Object, int32_t)> WriteLong{"BinaryStreamWriteLong"};
const Bound<void(Object, float)> WriteFloat{"BinaryStreamWriteFloat"};
const Bound<void(Object, double)> WriteDouble{"BinaryStreamWriteDouble"};
const Bound<StringObject*(Object, int32_t)> Read{"BinaryStreamRead"};
const Bound<void(Object, StringObject*)> Write{"BinaryStreamWrite"};
const Bound<StringObject*(Object)> ReadPString{"BinaryStreamReadPString"};
const Bound<void(Object, StringObject*)> WritePString{"BinaryStreamWritePString"};

// A folder item for the path, held for the scope.
struct Item {
    explicit Item(const std::string& path) : ref(NewFolderItem()) {
        StringRef text(NewString(path.data(), static_cast<uint32_t>(path.size())));
        SetFolderItemPath(ref.get(), text.get());
    }
    Object get() const { return ref.get(); }
    ObjectRef ref;
};

std::string Text(StringObject* adopted) {
    StringRef s(adopted);
    return std::string(StringText(s.get()), StringLength(s.get()));
}

void WriteText(Object stream, const std::string& text, bool asPString = false) {
    StringRef s(NewString(text.data(), static_cast<uint32_t>(text.size())));
    (asPString ? WritePString : Write)(stream, s.get());
}

// LittleEndian, as compiled code sets it: the Boolean at its offset.
void SetLittleEndian(Object stream, bool little) {
    *reinterpret_cast<bool*>(reinterpret_cast<char*>(stream) + kLittleEndianOffset) = little;
}

// A routine not built yet shows a failed-assertion report; the watcher
// answers it, so that the test fails instead of waiting on it.
class BinaryStream : public ::testing::Test {
protected:
    MessageBoxWatcher watcher;
    TemporaryFolder folder;
};

enum class Kind { Byte, Short, Long, Float, Double };

void WriteNumber(Object stream, Kind kind, double value) {
    switch (kind) {
    case Kind::Byte: WriteByte(stream, static_cast<int32_t>(value)); break;
    case Kind::Short: WriteShort(stream, static_cast<int32_t>(value)); break;
    case Kind::Long: WriteLong(stream, static_cast<int32_t>(value)); break;
    case Kind::Float: WriteFloat(stream, static_cast<float>(value)); break;
    case Kind::Double: WriteDouble(stream, value); break;
    }
}

double ReadNumber(Object stream, Kind kind) {
    switch (kind) {
    case Kind::Byte: return ReadByte(stream);
    case Kind::Short: return ReadShort(stream);
    case Kind::Long: return ReadLong(stream);
    case Kind::Float: return ReadFloat(stream);
    case Kind::Double: return ReadDouble(stream);
    }
    return -1;
}

TEST_F(BinaryStream, NumbersInEitherByteOrderAreTheirBytesAndReadBack) {
    struct {
        const char* what;
        Kind kind;
        double written;
        bool little;
        std::string bytes;
        double read;
    } cases[] = {
        {"byte", Kind::Byte, 0xAB, true, "\xAB", 0xAB},
        {"byte: the low 8 bits", Kind::Byte, 300, false, "\x2C", 44},
        {"byte: -1 reads as 255", Kind::Byte, -1, true, "\xFF", 255},
        {"short, little endian", Kind::Short, 0x1234, true, "\x34\x12", 0x1234},
        {"short, big endian", Kind::Short, 0x1234, false, "\x12\x34", 0x1234},
        {"short: negative", Kind::Short, -2, false, "\xFF\xFE", -2},
        {"short: the low 16 bits, signed", Kind::Short, 0x18000, true, std::string("\x00\x80", 2), -32768},
        {"long, little endian", Kind::Long, 0x01020304, true, "\x04\x03\x02\x01", 0x01020304},
        {"long, big endian", Kind::Long, 0x01020304, false, "\x01\x02\x03\x04", 0x01020304},
        {"long: negative", Kind::Long, -3, true, "\xFD\xFF\xFF\xFF", -3},
        {"float, little endian", Kind::Float, 1.5, true, std::string("\x00\x00\xC0\x3F", 4), 1.5},
        {"float, big endian", Kind::Float, -2.0, false, std::string("\xC0\x00\x00\x00", 4), -2.0},
        {"double, little endian", Kind::Double, 1.5, true, std::string("\0\0\0\0\0\0\xF8\x3F", 8), 1.5},
        {"double, big endian", Kind::Double, -0.1, false, "\xBF\xB9\x99\x99\x99\x99\x99\x9A", -0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Item item(folder / "n.bin");
        {
            ObjectRef stream(CreateBinaryFile(item.get(), nullptr));
            ASSERT_NE(stream.get(), nullptr);
            SetLittleEndian(stream.get(), c.little);
            WriteNumber(stream.get(), c.kind, c.written);
            EXPECT_EQ(GetPosition(stream.get(), 0), static_cast<int32_t>(c.bytes.size()));
            Close(stream.get());
        }
        EXPECT_EQ(ReadWholeFile(folder / "n.bin"), c.bytes);
        ObjectRef stream(OpenBinaryFile(item.get(), false));
        ASSERT_NE(stream.get(), nullptr);
        SetLittleEndian(stream.get(), c.little);
        EXPECT_EQ(ReadNumber(stream.get(), c.kind), c.read);
        EXPECT_TRUE(IsAtEOF(stream.get(), 0));
    }
}

TEST_F(BinaryStream, ANewStreamIsLittleEndian) {
    Item item(folder / "n.bin");
    ObjectRef stream(CreateBinaryFile(item.get(), nullptr));
    ASSERT_NE(stream.get(), nullptr);
    WriteLong(stream.get(), 0x0A0B0C0D);
    Close(stream.get());
    EXPECT_EQ(ReadWholeFile(folder / "n.bin"), "\x0D\x0C\x0B\x0A");
}

TEST_F(BinaryStream, StringsPositionLengthAndEnd) {
    Item item(folder / "s.bin");
    ObjectRef stream(CreateBinaryFile(item.get(), nullptr));
    ASSERT_NE(stream.get(), nullptr);
    Object s = stream.get();
    EXPECT_TRUE(IsAtEOF(s, 0));                       // a new file is empty
    WriteText(s, std::string("he\0lo", 5));
    WriteText(s, "abc", true);
    WriteText(s, std::string(300, 'x'), true);        // cut to 255 bytes
    WriteText(s, "", true);
    EXPECT_EQ(GetLength(s, 0), 5 + 4 + 256 + 1);
    EXPECT_EQ(GetPosition(s, 0), 266);
    EXPECT_TRUE(IsAtEOF(s, 0));

    SetPosition(s, 0, 0);
    EXPECT_FALSE(IsAtEOF(s, 0));
    EXPECT_EQ(Text(Read(s, 5)), std::string("he\0lo", 5));
    EXPECT_EQ(Text(ReadPString(s)), "abc");
    EXPECT_EQ(Text(ReadPString(s)), std::string(255, 'x'));
    EXPECT_EQ(Text(ReadPString(s)), "");
    EXPECT_TRUE(IsAtEOF(s, 0));

    SetPosition(s, 0, 262);
    EXPECT_EQ(Text(Read(s, 1000)), std::string("xxx\0", 4)) << "fewer bytes where the file ends";
    EXPECT_EQ(Text(Read(s, 1000)), "");
    SetPosition(s, 0, 1);
    EXPECT_EQ(Text(Read(s, 0)), "");
    EXPECT_EQ(Text(Read(s, -4)), "");
    SetPosition(s, 0, -1);                            // no place in the file
    EXPECT_EQ(GetPosition(s, 0), 1);

    SetLength(s, 0, 4);
    EXPECT_EQ(GetLength(s, 0), 4);
    EXPECT_EQ(GetPosition(s, 0), 1) << "the position stays where it was";
    SetLength(s, 0, -1);
    EXPECT_EQ(GetLength(s, 0), 4);
    SetPosition(s, 0, 6);                             // past the end: a write fills the gap
    WriteByte(s, '!');
    Close(s);
    EXPECT_EQ(ReadWholeFile(folder / "s.bin"), std::string("he\0l\0\0!", 7));
}

TEST_F(BinaryStream, ReadingPastTheEndGivesZeroAndEmptyTexts) {
    WriteWholeFile(folder / "short.bin", "\x01\x02\x03");
    Item item(folder / "short.bin");
    ObjectRef stream(OpenBinaryFile(item.get(), false));
    ASSERT_NE(stream.get(), nullptr);
    Object s = stream.get();
    EXPECT_EQ(ReadShort(s), 0x0201);
    EXPECT_EQ(ReadLong(s), 0) << "one byte of four is no number";
    EXPECT_TRUE(IsAtEOF(s, 0));
    EXPECT_EQ(GetPosition(s, 0), 3);
    EXPECT_EQ(ReadByte(s), 0);
    EXPECT_EQ(ReadDouble(s), 0.0);
    EXPECT_EQ(ReadFloat(s), 0.0);
    EXPECT_EQ(Text(ReadPString(s)), "");
    EXPECT_EQ(Text(Read(s, 4)), "");
    // a length byte that promises more than the file holds
    SetPosition(s, 0, 1);
    EXPECT_EQ(Text(ReadPString(s)), "\x03");
    EXPECT_EQ(GetPosition(s, 0), 3);
}

TEST_F(BinaryStream, OpeningForReadingOrForReadingAndWriting) {
    WriteWholeFile(folder / "f.bin", "abcd");
    Item item(folder / "f.bin");
    {
        ObjectRef stream(OpenBinaryFile(item.get(), false));
        ASSERT_NE(stream.get(), nullptr);
        EXPECT_EQ(GetLength(stream.get(), 0), 4);
        EXPECT_EQ(ReadByte(stream.get()), 'a');
        WriteByte(stream.get(), 'X');                 // read only: nothing is written
    }                                                 // released unclosed: the destructor closes
    EXPECT_EQ(ReadWholeFile(folder / "f.bin"), "abcd");
    {
        ObjectRef stream(OpenBinaryFile(item.get(), true));
        ASSERT_NE(stream.get(), nullptr);
        EXPECT_EQ(GetPosition(stream.get(), 0), 0);
        SetPosition(stream.get(), 0, 1);
        WriteByte(stream.get(), 'X');
        EXPECT_EQ(ReadByte(stream.get()), 'c');
    }
    EXPECT_EQ(ReadWholeFile(folder / "f.bin"), "aXcd");
    {
        ObjectRef stream(CreateBinaryFile(item.get(), nullptr));   // empties it
        ASSERT_NE(stream.get(), nullptr);
        EXPECT_EQ(GetLength(stream.get(), 0), 0);
    }
    EXPECT_EQ(ReadWholeFile(folder / "f.bin"), "");
}

TEST_F(BinaryStream, AClosedStreamDoesNothing) {
    WriteWholeFile(folder / "f.bin", "abcd");
    Item item(folder / "f.bin");
    ObjectRef stream(OpenBinaryFile(item.get(), true));
    ASSERT_NE(stream.get(), nullptr);
    Object s = stream.get();
    SetPosition(s, 0, 2);
    Close(s);
    Close(s);
    EXPECT_TRUE(IsAtEOF(s, 0));
    EXPECT_EQ(GetLength(s, 0), 0);
    EXPECT_EQ(GetPosition(s, 0), 0);
    EXPECT_EQ(ReadByte(s), 0);
    EXPECT_EQ(ReadLong(s), 0);
    EXPECT_EQ(ReadDouble(s), 0.0);
    EXPECT_EQ(Text(Read(s, 2)), "");
    EXPECT_EQ(Text(ReadPString(s)), "");
    WriteLong(s, -1);
    WriteText(s, "zz");
    WriteText(s, "zz", true);
    SetLength(s, 0, 1);
    SetPosition(s, 0, 0);
    EXPECT_EQ(ReadWholeFile(folder / "f.bin"), "abcd");
    // the file is released: it can be deleted
    EXPECT_TRUE(DeleteFileA((folder / "f.bin").c_str()));
}

TEST_F(BinaryStream, AFileThatCannotBeOpenedOrCreatedGivesNil) {
    CreateDirectoryA((folder / "dir").c_str(), nullptr);
    Item missing(folder / "none.bin");
    Item inMissingFolder(folder / "nowhere\\f.bin");
    Item aFolder(folder / "dir");
    for (bool readWrite : {false, true}) {
        EXPECT_EQ(ObjectRef(OpenBinaryFile(missing.get(), readWrite)).get(), nullptr) << readWrite;
        EXPECT_EQ(ObjectRef(OpenBinaryFile(aFolder.get(), readWrite)).get(), nullptr) << readWrite;
    }
    StringRef type(NewStringFromText("BINF"));
    EXPECT_EQ(ObjectRef(CreateBinaryFile(inMissingFolder.get(), type.get())).get(), nullptr);
    EXPECT_EQ(ObjectRef(CreateBinaryFile(aFolder.get(), type.get())).get(), nullptr);
    EXPECT_EQ(GetFileAttributesA((folder / "none.bin").c_str()), INVALID_FILE_ATTRIBUTES);
    // and the type plays no part when the file can be made
    ObjectRef made(CreateBinaryFile(missing.get(), type.get()));
    EXPECT_NE(made.get(), nullptr);
}

} // namespace
