/*
 * Looks up fixed help text: a character number and a stance select one array of ready-made
 * strings, handed back as a pointer and a count. List wraps each array and takes the length from
 * its type, and the wrapped pairs stand in kCombos in character order. CombosFor turns the 1-based
 * number into an index there and picks one half of the pair. The arrays are constant static data,
 * so a returned pointer stays valid for the whole run, nobody frees it and no set-up call has to
 * come first.
 */
#include "game/combo_list.h"

#include <iterator>

#include "fighters/roster_table.h"

namespace zuvo {

namespace {

// Each line is drawn exactly as it stands here. p_hyou's last stance-A line
// repeats "ComboA5" and p_carni's last stance-S line reads "LR": the practice
// screen shows them so, and its tests hold both.
constexpr const char* kMamuA[] = {"ComboA1:LA->RA->RA", "ComboA2:RA->LA->RA", "ComboA3:LA->LA->RA", "ComboA4:LA+RA"};
// A comma left out between two strings still compiles: the two join into one line and the count
// drops by one.
constexpr const char* kMamuS[] = {"ComboS1:RA->LA->LA", "ComboS2:RA->LA->RA", "ComboS3:RA->RA", "ComboS4:LA->LA",
                                  "ComboS5:LA+RA"};
constexpr const char* kHornA[] = {"ComboA1:LA->LA->LA", "ComboA2:LA->RA", "ComboA3:RA->LA", "ComboA4:RA->RA",
                                  "ComboA5:LA+RA"};
constexpr const char* kHornS[] = {"ComboS1:LA->LA", "ComboS2:LA->RA", "ComboS3:RA->LA->LA", "ComboS4:RA->LA->RA",
                                  "ComboS5:LA+RA"};
// Seven strings, exactly kComboListMaxLines; an eighth would stop the build in List.
constexpr const char* kHyouA[] = {"ComboA1:LA->LA->RA->LA", "ComboA2:LA->LA->RA->RA", "ComboA3:LA->RA->RA",
                                  "ComboA4:LA->RA->LA",     "ComboA5:RA->LA->LA",     "ComboA6:RA->RA",
                                  "ComboA5:RA+LA"};
constexpr const char* kHyouS[] = {"ComboS1:LA->LA", "ComboS2:LA->RA", "ComboS3:RA->LA", "ComboS4:RA->RA",
                                  "ComboS5:LA+RA"};
constexpr const char* kVenomA[] = {"ComboA1:LA->LA->LA", "ComboA2:LA->LA->RA", "ComboA3:LA->RA",
                                   "ComboA4:RA->LA",     "ComboA5:RA->RA",     "ComboA6:LA+RA"};
constexpr const char* kVenomS[] = {"ComboS1:LA->LA", "ComboS2:LA->RA", "ComboS3:RA->LA", "ComboS4:RA->RA",
                                   "ComboS5:LA+RA"};
constexpr const char* kToriA[] = {"ComboA1:LA->RA->LA->LA", "ComboA2:LA->RA->RA->LA", "ComboA3:RA->LA",
                                  "ComboA4:RA->RA->RA", "ComboA5:LA+RA"};
constexpr const char* kToriS[] = {"ComboS1:LA->RA->LA", "ComboS2:RA->LA->LA", "ComboS3:RA->RA->LA", "ComboS4:LA+RA"};
constexpr const char* kDokuA[] = {"ComboA1:LA->LA",     "ComboA2:LA->RA->LA", "ComboA3:LA->RA->RA",
                                  "ComboA4:RA->LA->LA", "ComboA5:RA->LA->RA", "ComboA6:RA->RA",
                                  "ComboA7:RA+LA"};
constexpr const char* kDokuS[] = {"ComboS1:LA->LA", "ComboS2:LA->RA->LA", "ComboS3:LA->RA->RA",
                                  "ComboS4:RA->LA", "ComboS5:RA->RA",     "ComboS6:LA+RA"};
constexpr const char* kCarniA[] = {"ComboA1:LA->RA->LA->RA", "ComboA2:LA->RA->RA->LA", "ComboA3:RA->LA",
                                   "ComboA4:RA->RA->LA", "ComboA5:LA+RA"};
constexpr const char* kCarniS[] = {"ComboS1:LA->LA", "ComboS2:LA->RA", "ComboS3:RA->LA",
                                   "ComboS4:LA+RA->LR->RA->LA->RA"};
constexpr const char* kAugustA[] = {"ComboA1:LA->LA->LA", "ComboA2:LA->RA", "ComboA3:RA->LA", "ComboA4:RA->RA",
                                    "ComboA5:RA+LA->RA"};
constexpr const char* kAugustS[] = {"ComboS1:LA->RA->LA->RA->LA->RA", "ComboS2:RA->LA", "ComboS3:LA+RA"};
constexpr const char* kToguroA[] = {"ComboA1:LA->LA->RA->RA", "ComboA2:LA->RA", "ComboA3:RA->LA", "ComboA4:RA->RA->RA",
                                    "ComboA5:LA+RA"};
constexpr const char* kToguroS[] = {"ComboS1:LA->RA", "ComboS2:RA->LA->RA", "ComboS3:RA->LA->LA", "ComboS4:RA->RA->LA",
                                    "ComboS5:LA+RA"};
constexpr const char* kSyamoA[] = {"ComboA1:LA->RA->LA", "ComboA2:LA->RA->RA", "ComboA3:RA->LA->LA",
                                   "ComboA4:RA->RA->LA", "ComboA5:LA+RA"};
constexpr const char* kSyamoS[] = {"ComboS1:LA->LA", "ComboS2:LA->RA", "ComboS3:RA->LA->LA", "ComboS4:RA->LA->RA",
                                   "ComboS5:LA+RA"};
constexpr const char* kKarasuA[] = {"ComboA1:LA->LA", "ComboA2:LA->RA->RA", "ComboA3:RA->LA", "ComboA4:RA->RA->RA",
                                    "ComboA5:LA+RA"};
constexpr const char* kKarasuS[] = {"ComboS1:LA->LA", "ComboS2:LA->RA->LA", "ComboS3:LA->RA->RA",
                                    "ComboS4:RA->LA", "ComboS5:RA->RA",     "ComboS6:LA+RA"};

// Taking the array by reference keeps its length in the type, so N is deduced and the count
// follows the strings: 4 for kMamuA, 7 for kHyouA.
template <int32_t N>
constexpr ComboList List(const char* const (&lines)[N]) {
    static_assert(N <= kComboListMaxLines);
    return ComboList{lines, N};
}

// Holds two views of the arrays above, not copies of their strings.
struct CharacterCombos {
    ComboList stanceA;
    ComboList stanceS;
};

// Indexed by CharacterId - 1.
constexpr CharacterCombos kCombos[] = {
    {List(kMamuA), List(kMamuS)},   {List(kHornA), List(kHornS)},     {List(kHyouA), List(kHyouS)},
    {List(kVenomA), List(kVenomS)}, {List(kToriA), List(kToriS)},     {List(kDokuA), List(kDokuS)},
    {List(kCarniA), List(kCarniS)}, {List(kAugustA), List(kAugustS)}, {List(kToguroA), List(kToguroS)},
    {List(kSyamoA), List(kSyamoS)}, {List(kKarasuA), List(kKarasuS)},
};
// Catches a missing or surplus row, but not two rows swapped, which would give one character the
// other's text.
static_assert(std::size(kCombos) == kCharacterCount, "a combo list for each character");

}  // namespace

ComboList CombosFor(int32_t characterId, int32_t stance) {
    // Must come before the indexing: id 0 would read index -1, and kCharacterCount + 1 would read
    // one past the end. The null pointer goes with a count of 0, so a loop bounded by count never
    // touches it.
    if (characterId < 1 || characterId > kCharacterCount) return ComboList{nullptr, 0};
    const CharacterCombos& combos = kCombos[characterId - 1];
    // Unlike the id, the stance is not range-checked: any non-zero value, negative ones too,
    // selects S. Id 3 reads kCombos[2], so stance 0 returns kHyouA with 7 lines and stance 1
    // returns kHyouS with 5.
    return stance == 0 ? combos.stanceA : combos.stanceS;
}

}  // namespace zuvo
