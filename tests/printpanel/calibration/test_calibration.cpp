// The levelling mesh against worked numbers: the Z reference, the triangle chosen
// for a move, and the rewritten G1 lines with their faded correction.
#include "calibration/calibrationalgorithm.h"

#include "Files/autoextrudercalfile.h"
#include "platform/timescale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Checks the bed levelling with heights whose results can be worked out by hand. storeHeights()
// puts nine heights into the settings under a temporary TOP_DIR, and a mesh built after that reads
// them. initCalibrationAlgorithm() then lowers them by the smallest one and prepares the
// triangles, and initCalibrationArguement() comes before lines are rewritten through correct(). A
// mesh remembers the last Z and how many low layers it has seen, so the order of the lines fed to
// it decides the results.
std::string g_top;

// googletest runs SetUp before the first test and TearDown after the last, so TOP_DIR is in place
// before any heights are stored.
class TopFolder : public ::testing::Environment {
public:
    void SetUp() override
    {
        char tmpl[] = "/tmp/mesh-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        g_top = tmpl;
        TOP_DIR = QString::fromStdString(g_top);
    }
    tessaro::ScopedTimeScale m_fast{0.05};  // the settings' 10 ms pauses
    void TearDown() override
    {
        std::string cmd = "rm -rf '" + g_top + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
};
// googletest takes ownership of the object and deletes it; the variable exists so that the
// registration runs before main().
const auto *g_env = ::testing::AddGlobalTestEnvironment(new TopFolder);

// Points are numbered from 1 in the settings but from 0 in the vector and in mesh.point(). The
// heights must be nine, and they stay stored for later tests, so each test that builds a mesh
// stores its own first.
void storeHeights(const std::vector<float> &heights)
{
    FILESNAMESPACE::CAutoExtruderCalFile *file = FILESNAMESPACE::AutoExtruderCalFile();
    for (int n = 1; n <= 9; ++n)
        file->setPoint(n, heights[static_cast<size_t>(n - 1)]);
}

// Each call also moves the mesh's state on, so a line can matter for later ones even when its own
// result is ignored.
std::string correct(CalibrationAlgorithm &mesh, const std::string &line)
{
    std::string out;
    mesh.getCalibrationPoint(line, out);
    return out;
}

// Only P5, the centre, is raised. The lowest height is 0, so the correction is 0.5 at the centre
// and falls to 0 at the outer points.
CalibrationAlgorithm centreBump()
{
    storeHeights({0, 0, 0, 0, 0.5f, 0, 0, 0, 0});
    CalibrationAlgorithm mesh;
    mesh.initCalibrationAlgorithm();
    mesh.initCalibrationArguement(10);
    return mesh;
}

}  // namespace

TEST(CalibrationAlgorithmTest, ReferenceIsTheLowestHeightWithP8BetweenItsNeighbours)
{
    storeHeights({0.2f, 0.4f, 0.6f, 0.3f, 0.5f, 0.1f, 0.9f, 7.0f, 0.7f});
    CalibrationAlgorithm mesh;
    // Despite its name this gives the lowest stored height, here that of P6.
    EXPECT_FLOAT_EQ(mesh.getMaximumDeviation(), 0.1f);
    // The stored 7.0 of P8 is not used: its height is the mean of P7 and P9, (0.9 + 0.7) / 2 =
    // 0.8. This is read before initCalibrationAlgorithm() subtracts the lowest height.
    EXPECT_FLOAT_EQ(mesh.point(7).z, 0.8f);
    EXPECT_FLOAT_EQ(mesh.point(7).y, -70.0f);

    float sorted[9];
    mesh.bubbleSort(sorted, 9);
    for (int i = 1; i < 9; ++i)
        EXPECT_LE(sorted[i - 1], sorted[i]);

    // The map is built on heights above the lowest point.
    mesh.initCalibrationAlgorithm();
    EXPECT_FLOAT_EQ(mesh.point(5).z, 0.0f);
    EXPECT_NEAR(mesh.point(4).z, 0.4f, 1e-6);
}

TEST(CalibrationAlgorithmTest, MovesTakeTheTriangleOfTheirRegion)
{
    CalibrationAlgorithm mesh = centreBump();
    // Starts at a value no expected result has, so a call that writes nothing is noticed.
    float z = -1;
    mesh.getValueOfZAxisAfterCalibration(0, 0, z);
    EXPECT_FLOAT_EQ(z, 0.5f);
    for (auto [x, y] : std::vector<std::pair<float, float>>{{-75, 75}, {0, 75}, {75, 75}, {75, 0}, {-75, 0}, {-75, -75}, {75, -75}}) {
        mesh.getValueOfZAxisAfterCalibration(x, y, z);
        EXPECT_NEAR(z, 0.0f, 1e-6) << x << "," << y;
    }
    // Halfway between P6 at 0 and P5 at 0.5.
    mesh.getValueOfZAxisAfterCalibration(-37.5f, 0, z);
    EXPECT_NEAR(z, 0.25f, 1e-6);

    // Which plane: give each triangle its own tilt through one raised outer point.
    storeHeights({0, 0, 0, 0, 0, 1, 0, 0, 0});  // P6 raised: planes 0 and 4 tilt
    CalibrationAlgorithm tilted;
    tilted.initCalibrationAlgorithm();
    // Points inside the triangles; on a shared edge both planes give the same height.
    struct { float x, y; bool onP6Triangle; } rows[] = {
        {-10, 9, true},     // plane 0
        {-9, 10, false},    // plane 1
        {5, 10, false},     // plane 2
        {10, 5, false},     // plane 3
        {-10, -5, true},    // plane 4
        {-5, -10, false},   // plane 5
        {5, -10, false},    // plane 6
        {10, -5, false},    // plane 7
    };
    for (auto &r : rows) {
        tilted.getValueOfZAxisAfterCalibration(r.x, r.y, z);
        if (r.onP6Triangle) {
            EXPECT_GT(z, 0.0f) << r.x << "," << r.y;
        } else {
            EXPECT_NEAR(z, 0.0f, 1e-6) << r.x << "," << r.y;
        }
    }
    // On the diagonal between planes 0 and 1 (P1 to P5) P6 has no say.
    tilted.getValueOfZAxisAfterCalibration(-10, 10, z);
    EXPECT_NEAR(z, 0.0f, 1e-6);
}

TEST(CalibrationAlgorithmTest, MoveLinesAreRebuiltWithTheFadedZ)
{
    CalibrationAlgorithm mesh = centreBump();
    EXPECT_EQ(correct(mesh, "G1 X0 Y0 E1"), "G1 X0 Y0 Z0.500 E1") << "before any Z: the full height";
    // A line without X and Y comes back unchanged, but its Z is kept and counts as the first low
    // layer.
    EXPECT_EQ(correct(mesh, "G1 Z0.3 F600"), "G1 Z0.3 F600");
    EXPECT_EQ(correct(mesh, "G1 X0 Y0 E1"), "G1 X0 Y0 Z0.750 E1") << "0.9 of 0.5, plus 0.3";

    // The correction at X-75 Y75 is 0, so these rows show the remembered 0.3 whatever the fade. A
    // rewritten line keeps its N number and the X and Y text as given, but loses the S word and
    // the line ending. Moves lacking X or Y, and commands other than G1, pass unchanged.
    struct { const char *in; const char *out; } rows[] = {
        {"G1 X5 F3000", "G1 X5 F3000"},
        {"N12 G1 X-75 Y75 E0.2 S1", "N12 G1 X-75 Y75 Z0.300 E0.2"},
        {"G01 X-75 Y75", "G1 X-75 Y75 Z0.300"},
        {"G0 X5 Y5", "G0 X5 Y5"},
        {"G10", "G10"},
        {"G162 X Y", "G162 X Y"},
        {"X-75 Y-75", "G1 X-75 Y-75 Z0.300"},
        {"G1 X-75 Y75\r", "G1 X-75 Y75 Z0.300"},
        {"G1 X-75 Y75\r\n", "G1 X-75 Y75 Z0.300"},
        {"G1 X-75 Y75 E0.5\r", "G1 X-75 Y75 Z0.300 E0.5"},
        {"G1 X-75.0000000001 Y75.00000000", "G1 X-75.0000000001 Y75.00000000 Z0.300"},
    };
    for (auto &r : rows)
        EXPECT_EQ(correct(mesh, r.in), r.out) << r.in;
}

TEST(CalibrationAlgorithmTest, CorrectionEndsAfterTenLowLayersAndAboveTenMillimetres)
{
    CalibrationAlgorithm mesh = centreBump();
    // Z0.1 to Z0.9 bring the count of low layers to nine, one short of the end.
    for (int layer = 1; layer <= 9; ++layer)
        correct(mesh, "G1 Z0." + std::to_string(layer));
    // The line that brings the count to ten gets the full correction, and only that Z.
    EXPECT_EQ(correct(mesh, "G1 X0 Y0 Z1.0 E2"), "G1 X0 Y0 Z1.500 E2");
    EXPECT_EQ(correct(mesh, "G1 X0 Y0 E3"), "G1 X0 Y0 E3");
    EXPECT_EQ(correct(mesh, "G1 X0 Y0 Z0.2\r"), "G1 X0 Y0 Z0.2\r") << "passes as it came";

    CalibrationAlgorithm high = centreBump();
    EXPECT_EQ(correct(high, "G1 Z10.5"), "G1 Z10.5");
    EXPECT_EQ(correct(high, "G1 X5 Y5 E3"), "G1 X5 Y5 E3");
    // The height above 10 did not count as a low layer, so correction starts here with the first
    // step of the fade: 0.4 + 0.45 = 0.85.
    EXPECT_EQ(correct(high, "G1 Z0.4"), "G1 Z0.4");
    EXPECT_EQ(correct(high, "G1 X0 Y0 E3"), "G1 X0 Y0 Z0.850 E3") << "0.9 of 0.5 after one low Z";
}

TEST(CalibrationAlgorithmTest, EqualHeightsGiveAFlatMap)
{
    // Heights are taken relative to the lowest, so nine equal ones leave no correction, even below
    // zero. Used as they are, they would pull the Z down to 0.25 - 0.9 = -0.65.
    storeHeights({-1, -1, -1, -1, -1, -1, -1, -1, -1});
    CalibrationAlgorithm mesh;
    mesh.initCalibrationAlgorithm();
    mesh.initCalibrationArguement(10);
    EXPECT_FLOAT_EQ(mesh.getMaximumDeviation(), -1.0f);
    correct(mesh, "G1 Z0.25");
    EXPECT_EQ(correct(mesh, "G1 X12 Y-30 E1"), "G1 X12 Y-30 Z0.250 E1");
}

TEST(CalibrationAlgorithmTest, PickStrTakesTheTextBetweenMarkers)
{
    // The end of the text also closes a value, as for Y. No result means that the marker is
    // missing or nothing follows it; an empty string means that the end marker follows at once.
    struct { const char *src, *start, *end; std::optional<std::string> out; } rows[] = {
        {"G1 X5 Y6", "X", " ", "5"}, {"G1 X5 Y6", "Y", " ", "6"}, {"G1 X5", "Z", " ", std::nullopt},
        {"X", "X", " ", std::nullopt}, {"G1 X Y", "X", " ", ""}};
    for (auto &r : rows)
        EXPECT_EQ(CalibrationAlgorithm::pickStr(r.src, r.start, r.end), r.out) << r.src << " " << r.start;
}
