/*
 * Tests two helpers of the actuarial setup: storedCompany, which turns a typed company number and
 * name into the stored form, and programFolder, which gives the folder of the table program for a
 * given program folder.
 */
#include "dialogs/ActuarialFiles.h"

#include <gtest/gtest.h>

using namespace zorbiut::dialogs::actuarial;
using namespace Qt::StringLiterals;

namespace {

TEST(ActuarialFiles, TypedCompanyNumbersAreStoredAsFourDigits) {
    struct Case {
        QString typed;
        std::optional<QString> stored; // number + suffix; none: left out
    };
    // Leading digits are read after trimming and padded to four, so "1.5" and "12ab" keep only "1"
    // and "12"; zero, negative, non-numeric and blank input yield nothing.
    const Case cases[] = {
        {u"12"_s, u"0012"_s},     {u" 12345 "_s, u"12345"_s}, {u"1.5"_s, u"0001"_s},
        {u"9999"_s, u"9999"_s},   {u"12ab"_s, u"0012"_s},     {u"0"_s, std::nullopt},
        {u"abc"_s, std::nullopt}, {u"-3"_s, std::nullopt},    {u"  "_s, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto company = storedCompany(c.typed, u"שם"_s);
        ASSERT_EQ(company.has_value(), c.stored.has_value()) << c.typed.toStdString();
        if (company) {
            EXPECT_EQ(QString(company->number + company->suffix).toStdString(), c.stored->toStdString());
        }
    }
    // For five digits, number holds the first four, "1234", which the preference file name uses;
    // the rest is in suffix.
    EXPECT_EQ(storedCompany(u"12345"_s, u""_s)->number, u"1234"_s) << "the preference file's number";
    // A blank name is written as "." after the number.
    EXPECT_EQ(companyLine(*storedCompany(u"12345"_s, u"  "_s)), u"12345 ."_s);
}

TEST(ActuarialFiles, TheTableProgramOfATerminalServerIsTheServersOwn) {
    EXPECT_EQ(programFolder(u"C:\\ZRBGROUP\\GUIZORBI\\"_s), u"C:\\ZRBGROUP\\GUIZORBI\\"_s);
    // The user's folder below ZRBTSR is replaced by ZRBGROUP.
    EXPECT_EQ(programFolder(u"D:\\ZRBTSR\\USER1\\GUIZORBI\\"_s), u"D:\\ZRBTSR\\ZRBGROUP\\GUIZORBI\\"_s);
    EXPECT_EQ(programFolder(u"\\\\TSR1\\APPS\\ZRBTSR\\USER1\\GUIZORBI\\"_s),
              u"\\\\TSR1\\APPS\\ZRBTSR\\ZRBGROUP\\GUIZORBI\\"_s)
        << "a network path keeps its server and share";
}

} // namespace
