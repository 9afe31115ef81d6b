// The language the program speaks, from the desktop's list of the user's languages.
#include "shell/settings/Translations.h"

#include <gtest/gtest.h>

namespace ves::test {
namespace {

struct Choice {
    QStringList userLanguages;
    QString chosen;
};

TEST(LanguageChoice, TheFirstLanguageTheProgramSpeaksEnglishIncluded)
{
    const Choice choices[] = {
        {{"de-DE"}, "de"},
        {{"de-AT", "de"}, "de"},
        {{"fr-CA"}, "fr"},
        {{"es-MX", "es"}, "es"},
        {{"it-IT", "fr-FR"}, "fr"}, // a language without texts is passed over
        {{"en-GB", "de-DE"}, ""},   // English comes first: the source texts
        {{"en-US"}, ""},
        {{"pt-BR", "ja-JP"}, ""}, // nothing fits: English
        {{"C"}, ""},
        {{}, ""},
    };
    for (const Choice& choice : choices)
        EXPECT_EQ(chooseLanguage(choice.userLanguages), choice.chosen) << choice.userLanguages.join(u',').toStdString();
}

} // namespace
} // namespace ves::test
