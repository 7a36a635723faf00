// The detail that a tapped row of a game's records opens, as its players see it: it writes nothing of its record over
// its table, whose row in the list gives the record's number and time.
#include "engine/Scenes.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

// The one parameter of a case. The test body reads the game from it, and the fixture template
// takes the whole row type, so Built and Named work on these rows too.
struct Window {
    GameKind game;
};

// A row here is all a game needs to be offered to the test; the body holds no branch for a single
// game, so every listed window must pass the same steps.
constexpr Window kWindows[] = {
    {GameKind::AbyssHexer},      {GameKind::AnchorOdyssey},
    {GameKind::ApeRegent2},      {GameKind::BambooCubFortune},
    {GameKind::BlazeWhirl},      {GameKind::CanopyCarnival},
    {GameKind::CorsairHoard},    {GameKind::Corvane},
    {GameKind::CrimsonMaiden},   {GameKind::VRQ_EastwardTrek},
    {GameKind::FairwayRally},    {GameKind::FistForm},
    {GameKind::FrontierGulch},   {GameKind::FrontierGulchMultiPath},
    {GameKind::GalleryCaper2},   {GameKind::GhostRover},
    {GameKind::Goalfest2022},    {GameKind::GroovyGibbom},
    {GameKind::HarborSkipper},   {GameKind::IngotStack},
    {GameKind::JaguarNight},     {GameKind::JesterPrizeRiot},
    {GameKind::LadRegentHoard},  {GameKind::LeYunDaHao3},
    {GameKind::LinguineRosso},   {GameKind::LotusLadRisen2},
    {GameKind::LuckyMaru3},      {GameKind::LusterTokens},
    {GameKind::MaltPavilion},    {GameKind::MekongKitchen},
    {GameKind::Mighty8},         {GameKind::MightyDigger},
    {GameKind::MightyJoker},     {GameKind::MightyNugget},
    {GameKind::MiserFrostHoard}, {GameKind::MoonlitSpecter},
    {GameKind::Motrix3D},        {GameKind::NewSkyhall},
    {GameKind::Nova97},          {GameKind::NovaLounge},
    {GameKind::PayoutTorrent},   {GameKind::PorpoiseLagoon},
    {GameKind::PrairieBison},    {GameKind::PrizeGrizzly},
    {GameKind::ProsPerOak},      {GameKind::Q12Prize},
    {GameKind::QuirkyLemur},     {GameKind::QuiverCub},
    {GameKind::Rapidora},        {GameKind::RetroDarling},
    {GameKind::RichesSage2},     {GameKind::RichesSage5},
    {GameKind::ShinyChime},      {GameKind::Sirrocco},
    {GameKind::SkyFalcon},       {GameKind::StoneSage},
    {GameKind::Stonegaze},       {GameKind::Strongroom},
    {GameKind::SunnyPoult},      {GameKind::SunnyShoreFiesta},
    {GameKind::SunWyrm},         {GameKind::TabbyRanger},
    {GameKind::Tangy7},          {GameKind::TarmacMonarchPlus},
    {GameKind::ThornChampionZ},  {GameKind::Tidelord},
    {GameKind::Tidelord2},       {GameKind::Tidelord3},
    {GameKind::Tidelord4},       {GameKind::Tidelord5},
    {GameKind::Tidelord6},       {GameKind::TrioSerpents},
    {GameKind::Tumblewick3},     {GameKind::VenomFruit},
    {GameKind::Wendimere},       {GameKind::Wingdancer},
};

using RecordDetail = GameRecordWindowTest<Window>;

TEST_P(RecordDetail, NamesNoRecordOverItsTable) {
    // One record makes the expected list exact: one row, which must be HistoryRow0.
    Records(GetParam().game, 1);
    OpenTheRecords();
    // The rows are counted only after this search and the wait that follows it.
    Tap("HistorySearchButton");
    Wait(0.2);
    // Stops the case here on any other count, since the tap below needs that row.
    ASSERT_EQ(Rows(), 1);
    Tap("HistoryRow0");
    Wait(0.2);
    // The detail must be open before its text is read, because an empty subtitle in a closed
    // detail would prove nothing.
    ASSERT_TRUE(Scenes::FindNode("HistoryDetail", true)->ActiveInHierarchy());
    // The whole text is compared, so even a single space or digit fails.
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle"), "");
}

// Cases come from what Built returns for the table, not from the table itself.
INSTANTIATE_TEST_SUITE_P(Built, RecordDetail, testing::ValuesIn(RecordDetail::Built(kWindows)), RecordDetail::Named);
// If Built returns no rows, the suite has no cases, which googletest reports as a failure unless
// it is allowed here.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RecordDetail);

}  // namespace
}  // namespace gh
