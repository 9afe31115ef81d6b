/*
 * Checks the fixed-width record coding: encodeRecord lays each record type's fields at set
 * offsets, cutting each value to its field's width or padding it with blanks, and decodeRecord
 * reads the fields back. The layout tests compare byte ranges with expectField. A typed test walks
 * RecordTraits<R>::Fields for every record type, so that each field's width and member pointer are
 * checked without naming them. A last test shows that text outside the code page is stored as '?'.
 */
#include "store/Records.h"

#include <gtest/gtest.h>

namespace ves {
namespace {

// The bytes at [offset, offset + width) hold `value` padded with blanks.
void expectField(const QByteArray& record, int offset, int width, const QByteArray& value)
{
    // width − value.size() is the number of padding blanks; every value passed here fits its
    // field, so that number is never negative.
    EXPECT_EQ(record.mid(offset, width), value + QByteArray(width - value.size(), ' '))
        << "field at " << offset << ", width " << width;
}

TEST(RecordLayout, UserFieldsLieAtTheirOffsets)
{
    const QByteArray bytes = encodeRecord(UserRecord{"Mary", "555-0100", "1 Elm St", "Springfield", "USA", "secret"});
    // 135 = 25 + 25 + 25 + 30 + 20 + 10, the six field widths checked below.
    ASSERT_EQ(bytes.size(), 135);
    expectField(bytes, 0, 25, "Mary");
    expectField(bytes, 25, 25, "555-0100");
    expectField(bytes, 50, 25, "1 Elm St");
    expectField(bytes, 75, 30, "Springfield");
    expectField(bytes, 105, 20, "USA");
    expectField(bytes, 125, 10, "secret");
}

TEST(RecordLayout, PhoneRateAndPeriodStandBetweenNumberAndAddress)
{
    const QByteArray bytes =
        encodeRecord(PhoneRecord{"Acme", "(555) 0199", "0.10", "1", "2 Oak Ave", "Shelbyville", "Canada", "All"});
    // The rate takes 9 bytes at offset 50 and the period 1 byte at 59, so the address starts at 60
    // and the record ends at 160.
    ASSERT_EQ(bytes.size(), 160);
    expectField(bytes, 0, 25, "Acme");
    expectField(bytes, 25, 25, "(555) 0199");
    expectField(bytes, 50, 9, "0.10");
    expectField(bytes, 59, 1, "1");
    expectField(bytes, 60, 25, "2 Oak Ave");
    expectField(bytes, 85, 30, "Shelbyville");
    expectField(bytes, 115, 20, "Canada");
    expectField(bytes, 135, 25, "All");
}

TEST(RecordLayout, MemoAndLogFieldsLieAtTheirOffsets)
{
    const QByteArray memo =
        encodeRecord(MemoRecord{"All", "Lunch", "12/15/96 9:04:33 AM", "Line 1\r\nLine 2", "09:04 AM", "12/16/96"});
    ASSERT_EQ(memo.size(), 1080);
    expectField(memo, 0, 25, "All");
    expectField(memo, 25, 25, "Lunch");
    expectField(memo, 50, 30, "12/15/96 9:04:33 AM");
    // The memo text is the widest field at 940 bytes, and the CR LF inside it is stored as given.
    expectField(memo, 80, 940, "Line 1\r\nLine 2");
    expectField(memo, 1020, 30, "09:04 AM");
    expectField(memo, 1050, 30, "12/16/96");

    const QByteArray log = encodeRecord(LogRecord{"Mary", "Acme", "555-0199", "12/15/96 9:04:33 AM"});
    ASSERT_EQ(log.size(), 105);
    expectField(log, 0, 25, "Mary");
    expectField(log, 25, 25, "Acme");
    expectField(log, 50, 25, "555-0199");
    expectField(log, 75, 30, "12/15/96 9:04:33 AM");
}

// The i-th letter after `first`: a distinct filling for each field.
QChar letter(char16_t first, std::size_t i)
{
    // Field i gets the i-th letter after first, so a field that spilled into its neighbour would
    // show the wrong letter there.
    return QChar(char16_t(first + i));
}

template <class R>
class RecordCoding : public ::testing::Test {};
using RecordTypes = ::testing::Types<UserRecord, PhoneRecord, MemoRecord, LogRecord>;
TYPED_TEST_SUITE(RecordCoding, RecordTypes);

// Every field is cut at its width or padded to it, and reads back as stored: padding kept,
// leading blanks kept (callers trim), no field spilling into the next.
TYPED_TEST(RecordCoding, FieldsAreCutOrPaddedAndReadBackAsStored)
{
    using Traits = RecordTraits<TypeParam>;
    TypeParam longValues;
    TypeParam shortValues;
    // Long values are each 5 characters wider than their field; short ones are a blank followed by
    // a letter, to show that a leading blank survives.
    for (std::size_t i = 0; i < Traits::Fields.size(); ++i) {
        const auto& field = Traits::Fields[i];
        longValues.*field.member = QString(field.width + 5, letter(u'A', i));
        shortValues.*field.member = QStringLiteral(" ") + letter(u'a', i);
    }

    const QByteArray longBytes = encodeRecord(longValues);
    const QByteArray shortBytes = encodeRecord(shortValues);
    ASSERT_EQ(longBytes.size(), Traits::Length);
    ASSERT_EQ(shortBytes.size(), Traits::Length);

    const TypeParam cut = decodeRecord<TypeParam>(longBytes);
    const TypeParam padded = decodeRecord<TypeParam>(shortBytes);
    for (std::size_t i = 0; i < Traits::Fields.size(); ++i) {
        const auto& field = Traits::Fields[i];
        EXPECT_EQ(cut.*field.member, QString(field.width, letter(u'A', i))) << field.name;
        // leftJustified with truncation on pads the two characters with blanks to the field's
        // width.
        const QString expected = (QStringLiteral(" ") + letter(u'a', i)).leftJustified(field.width, u' ', true);
        EXPECT_EQ(padded.*field.member, expected) << field.name;
    }
}

TEST(RecordCoding, TextOutsideTheCodePageIsStoredAsQuestionMarks)
{
    const UserRecord user =
        decodeRecord<UserRecord>(encodeRecord(UserRecord{QString::fromUtf16(u"Zo\u00EB \u0394"), {}, {}, {}, {}, {}}));
    // ë lies inside the code page and comes back as stored; Δ does not, and comes back as '?'.
    EXPECT_EQ(user.Name.trimmed(), QString::fromUtf16(u"Zo\u00EB ?"));
}

} // namespace
} // namespace ves
