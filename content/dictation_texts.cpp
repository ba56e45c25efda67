// Exercise texts for nolt: dictation 1 (Paris), dictation 2 (Bretagne),
// the digit form of Paris line 1 and the stored solution of dictation 2.
// UTF-8 source; every character is Latin-1, so each one is a single UTF-16
// code unit in the u"" literals.
#include "dictation.h"

namespace nolt {
namespace {

// Dictation 1: Paris.
constexpr std::u16string_view kParis1 =
    u"Paris est une ville aux sept collines tout comme Rome.";
// Long sentences are split over adjacent literals, which the compiler joins with nothing between
// them. Each break therefore keeps its blank at the end of the first piece; losing it would fuse
// two words and change the length the tests expect (74 here).
constexpr std::u16string_view kParis2 =
    u"Sur ces monts et sur ces buttes il y avait jadis des vignes et des "
    u"fermes.";
constexpr std::u16string_view kParis3 =
    u"Pour rejoindre la vraie campagne, il fallait autrefois sortir de la "
    u"ville, puis marcher bien longtemps.";
constexpr std::u16string_view kParis4 =
    u"Les étrangers connaissent mieux Paris que nous.";
// Spelled with o and e as two letters. Answers are compared code unit by code unit, so the
// one-character ligature typed in its place does not match.
constexpr std::u16string_view kParis5 =
    u"Ils y apportent un oeil neuf.";
// Apostrophes throughout are the plain ASCII mark. The typographic apostrophe is another code unit
// and makes a typed line fail the exact check.
constexpr std::u16string_view kParis6 =
    u"L'habitude ne leur en cache pas les merveilles.";
constexpr std::u16string_view kParis7 =
    u"Il n'est pas rare qu'un vieil habitant de Paris ignore pourtant tout "
    u"de Montmartre.";
constexpr std::u16string_view kParis8 =
    u"Il en va de même pour les musées et les vieilles églises que l'on "
    u"remet toujours à plus tard puisque ces richesses resteront "
    u"éternellement à portée de main.";
constexpr std::u16string_view kParis9 =
    u"Mais Paris, à cause de son immensité, demeure pour la plupart de ses "
    u"habitants une suite de villages, chacun conservant son esprit "
    u"d'autrefois.";
constexpr std::u16string_view kParis10 =
    u"Que Paris s'étende, que Paris change, nous l'aimerons toujours avec "
    u"passion.";

// Paris line 1 with "sept" typed as a digit.
constexpr std::u16string_view kParis1Digits =
    u"Paris est une ville aux 7 collines tout comme Rome.";

// Dictation 2: Bretagne.
constexpr std::u16string_view kBretagne1 =
    u"En Bretagne, l'opposition est très vive entre la côte, tournée depuis "
    u"toujours vers la mer, et l'intérieur du pays, qu'on visite bien moins "
    u"souvent.";
constexpr std::u16string_view kBretagne2 =
    u"L'intérieur de la Bretagne présente fréquemment des paysages "
    u"vallonnés, recouverts de landes sauvages.";
constexpr std::u16string_view kBretagne3 =
    u"Une langue celtique, le breton, y est toujours en usage.";
constexpr std::u16string_view kBretagne4 =
    u"En Bretagne, pays très catholique, la foi reste vivante, surtout dans "
    u"les campagnes où les clochers abondent.";
constexpr std::u16string_view kBretagne5 =
    u"Les pardons, fêtes populaires et religieuses, rassemblent des milliers "
    u"de pèlerins autour d'une ancienne chapelle.";
constexpr std::u16string_view kBretagne6 =
    u"Les fameuses coiffes blanches sont alors portées dans les processions.";
constexpr std::u16string_view kBretagne7 =
    u"La côte, très découpée, compte de nombreux ports de pêche.";
constexpr std::u16string_view kBretagne8 =
    u"Le tourisme y est devenu une activité majeure, car les visiteurs "
    u"viennent nombreux profiter des plages et du calme.";
constexpr std::u16string_view kBretagne9 =
    u"Grâce au climat doux et humide, on voit pousser au bord de la mer des "
    u"mimosas, des camélias et même des palmiers à l'abri de hauts murs.";
constexpr std::u16string_view kBretagne10 =
    u"La principale ville de la province est Rennes.";

// Dictation 2's lines run together with nothing between them. Written out
// on its own, not built from the lines above, so a test comparing the two
// can catch an edit made to only one of them.
constexpr std::u16string_view kBretagneSolution =
    u"En Bretagne, l'opposition est très vive entre la côte, tournée depuis "
    u"toujours vers la mer, et l'intérieur du pays, qu'on visite bien moins "
    u"souvent."
    u"L'intérieur de la Bretagne présente fréquemment des paysages "
    u"vallonnés, recouverts de landes sauvages."
    u"Une langue celtique, le breton, y est toujours en usage."
    u"En Bretagne, pays très catholique, la foi reste vivante, surtout dans "
    u"les campagnes où les clochers abondent."
    u"Les pardons, fêtes populaires et religieuses, rassemblent des milliers "
    u"de pèlerins autour d'une ancienne chapelle."
    u"Les fameuses coiffes blanches sont alors portées dans les processions."
    u"La côte, très découpée, compte de nombreux ports de pêche."
    u"Le tourisme y est devenu une activité majeure, car les visiteurs "
    u"viennent nombreux profiter des plages et du calme."
    u"Grâce au climat doux et humide, on voit pousser au bord de la mer des "
    u"mimosas, des camélias et même des palmiers à l'abri de hauts murs."
    u"La principale ville de la province est Rennes.";

constexpr Dictation kParis{
    1,
    {kParis1, kParis2, kParis3, kParis4, kParis5, kParis6, kParis7, kParis8,
     kParis9, kParis10},
};

// Dictation 2's lines, in the same order as they are run together in kBretagneSolution; the tests
// compare the join of this array with that text.
constexpr Dictation kBretagne{
    2,
    {kBretagne1, kBretagne2, kBretagne3, kBretagne4, kBretagne5, kBretagne6,
     kBretagne7, kBretagne8, kBretagne9, kBretagne10},
};

}  // namespace

// Only 2 selects Bretagne; every other value, including 0, 3 and negatives, yields Paris, so a
// wrong dictation number never fails here.
const Dictation& DictationOf(int dictation) {
    return dictation == 2 ? kBretagne : kParis;
}

std::u16string_view Sentence(int dictation, int line) {
    if (line < 1 || line > kLineCount) return {};
    return DictationOf(dictation).sentences[line - 1];
}

// Both functions return views of namespace-scope literals, which last for the whole program. A
// caller may keep the view and compare its data pointer with other views, as the tests do.
std::u16string_view DigitVariant() { return kParis1Digits; }

std::u16string_view StoredSolution2() { return kBretagneSolution; }

}  // namespace nolt
