#include "calibration/calibrationalgorithm.h"

#include "serial/boardprotocol.h"

#include "Files/autoextrudercalfile.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr float kGrid = 75.0f;          // the outer points lie at +-75 mm
constexpr float kP8Y = -70.0f;          // P8 sits 5 mm further in than P7 and P9
constexpr float kHalf = 0.5f;           // P8 is the mean of P7 and P9
constexpr float kAxisEpsilon = 0.0001f; // moves on an axis take the lower or left triangle
constexpr float kCorrectionLimitZ = 10.0f;
constexpr int kZDecimals = 3;
// What a rebuilt line may add to its input: "G1 " and a Z word of any float. More means
// words ran into each other ("X5Y6"), and such a line is passed on as it came.
constexpr size_t kMaxRebuiltGrowth = 64;

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Reads a number as atof and atoi do: leading blanks, a sign, then the longest valid
// prefix; 0 when there is none.
template <class T>
T parseNumber(const std::string &text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && text[i] == '+')
        ++i;
    T value{};
    auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    return result.ec == std::errc() ? value : T{};
}

std::string trimmed(const std::string &text)
{
    size_t b = text.find_first_not_of(" \t\r\n\v\f");
    if (b == std::string::npos)
        return std::string();
    size_t e = text.find_last_not_of(" \t\r\n\v\f");
    return text.substr(b, e - b + 1);
}

std::string formatZ(float z)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, z, std::chars_format::fixed, kZDecimals);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0.000");
}

}  // namespace

void CalibrationAlgorithm::initCalibrationAlgorithm()
{
    m_layerLimit = kDefaultLayerLimit;
    m_lastZ = 0.0f;
    initNinePointValue();
    float heights[kPointCount];
    bubbleSort(heights, kPointCount);
    m_minHeight = heights[0];
    changeNinePointValue();
    initPlaneVector();
}

void CalibrationAlgorithm::initCalibrationArguement(int layerLimit)
{
    m_layerLimit = layerLimit;
    m_layerCount = 0;
    m_lastZ = 0.0f;
}

void CalibrationAlgorithm::initNinePointValue()
{
    FILESNAMESPACE::CAutoExtruderCalFile *file = FILESNAMESPACE::AutoExtruderCalFile();
    const float x[kPointCount] = {-kGrid, 0.0f, kGrid, kGrid, 0.0f, -kGrid, -kGrid, 0.0f, kGrid};
    const float y[kPointCount] = {kGrid, kGrid, kGrid, 0.0f, 0.0f, 0.0f, -kGrid, kP8Y, -kGrid};
    for (int i = 0; i < kPointCount; ++i)
        m_points[i] = {x[i], y[i], file->getPoint(i + 1)};
    // The eighth point's own height is not trusted: it is taken between its neighbours.
    m_points[7].z = (m_points[6].z + m_points[8].z) * kHalf;
}

void CalibrationAlgorithm::bubbleSort(float *list, int n) const
{
    for (int i = 0; i < kPointCount; ++i)
        list[i] = m_points[i].z;
    if (n > kPointCount)
        n = kPointCount;
    for (int pass = 0; pass < n - 1; ++pass)
        for (int j = 0; j < n - 1 - pass; ++j)
            if (list[j] > list[j + 1]) {
                float t = list[j];
                list[j] = list[j + 1];
                list[j + 1] = t;
            }
}

float CalibrationAlgorithm::getMaximumDeviation()
{
    initNinePointValue();
    float heights[kPointCount];
    bubbleSort(heights, kPointCount);
    m_minHeight = heights[0];
    return m_minHeight;
}

void CalibrationAlgorithm::changeNinePointValue()
{
    for (calibration_point &p : m_points)
        p.z = std::fabs(m_minHeight - p.z);
}

void CalibrationAlgorithm::createPlane(const calibration_point &A, const calibration_point &B,
                                       const calibration_point &C, plane_vector &plane)
{
    const float ux = B.x - A.x, uy = B.y - A.y, uz = B.z - A.z;
    const float vx = C.x - A.x, vy = C.y - A.y, vz = C.z - A.z;
    plane.a = uy * vz - vy * uz;
    plane.b = vx * uz - ux * vz;
    plane.c = ux * vy - uy * vx;
    plane.d = -plane.a * A.x - plane.b * A.y - plane.c * A.z;
}

void CalibrationAlgorithm::initPlaneVector()
{
    // Triangles by their points, P1 to P9 as indices 0 to 8.
    static constexpr int kTriangles[kPlaneCount][3] = {{0, 5, 4}, {0, 1, 4}, {1, 4, 2}, {2, 3, 4},
                                                       {5, 6, 4}, {6, 4, 7}, {4, 7, 8}, {4, 3, 8}};
    for (int i = 0; i < kPlaneCount; ++i)
        createPlane(m_points[kTriangles[i][0]], m_points[kTriangles[i][1]], m_points[kTriangles[i][2]], m_planes[i]);
}

void CalibrationAlgorithm::getValueOfZAxisAfterCalibration(float x, float y, float &z) const
{
    int index;
    if (y >= kAxisEpsilon) {
        if (x <= kAxisEpsilon)
            index = y <= -x ? 0 : 1;
        else
            index = y >= x ? 2 : 3;
    } else {
        if (x <= kAxisEpsilon)
            index = y >= x ? 4 : 5;
        else
            index = x <= -y ? 6 : 7;
    }
    const plane_vector &p = m_planes[index];
    z = -((p.a * x + p.b * y) + p.d) / p.c;
}

std::optional<std::string> CalibrationAlgorithm::pickStr(const std::string &source, const std::string &start,
                                                         const std::string &end)
{
    const size_t at = source.find(start);
    if (at == std::string::npos)
        return std::nullopt;
    if (source.size() < start.size() + end.size()) {
        std::printf("Error paramenter: too long.\n");
        return std::nullopt;
    }
    const size_t from = at + start.size();
    const size_t stop = source.find(end, from);
    if (stop == std::string::npos)
        return source.substr(from);
    return source.substr(from, stop - from);
}

void CalibrationAlgorithm::getCalibrationPoint(const std::string &input, std::string &output)
{
    if (m_layerCount >= m_layerLimit) {
        output = input;
        return;
    }
    // A CR of a CR LF file must not end up inside the rebuilt command: the command
    // ends at the first line end.
    std::string line = input;
    for (size_t i = 0; i < line.size(); ++i)
        if (isLineEnd(line[i])) {
            line.resize(i);
            break;
        }

    // The words of the move, read by the one G-code tokeniser.
    const boardprotocol::GcodeLine words = boardprotocol::tokenize(QString::fromStdString(line));
    auto word = [&](char letter) -> std::optional<std::string> {
        if (const std::optional<QString> v = words.value(QLatin1Char(letter)))
            return v->toStdString();
        return std::nullopt;
    };
    if (auto g = word('G')) {
        if (parseNumber<long>(trimmed(*g)) != 1) {
            output = input;
            return;
        }
    }

    const auto n = word('N');
    const auto x = word('X');
    const auto y = word('Y');
    const auto zWord = word('Z');
    const auto e = word('E');
    const auto f = word('F');
    const bool corrected = x && y;

    std::string rebuilt = n ? "N" + *n + " G1" : "G1";
    if (x)
        rebuilt += " X" + *x;
    if (y)
        rebuilt += " Y" + *y;
    if (zWord) {
        m_lastZ = parseNumber<float>(*zWord);
        std::printf("%f\n", static_cast<double>(m_lastZ));
        // A corrected move carries only the corrected Z, so the board cannot pick the wrong one.
        if (!corrected)
            rebuilt += " Z" + *zWord;
        if (m_lastZ < kCorrectionLimitZ)
            ++m_layerCount;
    }
    if (corrected) {
        if (m_lastZ > kCorrectionLimitZ) {
            output = input;
            return;
        }
        float h = 0.0f;
        getValueOfZAxisAfterCalibration(parseNumber<float>(*x), parseNumber<float>(*y), h);
        float z;
        if (m_layerCount <= 0 || m_layerCount >= m_layerLimit)
            z = m_lastZ + h;
        else
            z = (1.0f - static_cast<float>(m_layerCount) / static_cast<float>(m_layerLimit)) * h + m_lastZ;
        rebuilt += " Z" + formatZ(z);
    }
    if (e)
        rebuilt += " E" + *e;
    if (f)
        rebuilt += " F" + *f;
    output = rebuilt.size() > line.size() + kMaxRebuiltGrowth ? input : rebuilt;
}
