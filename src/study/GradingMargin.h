// The grading margin between the study's two grading devices: how their trip
// times are compared across at most one transformer, the search for the
// current of smallest margin and the margin at the chosen current.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CDeviceInstance;
class CMainDoc;

struct MarginTimes {
    double upstream = 0.0;   // s
    double downstream = 0.0; // s
};

class CGradingMargin {
public:
    // A device's trip times at the given currents (referred to the voltage
    // base), on the lower band edge when `useFirst` is set; none when the
    // device has no curve or a formula fails.
    using TimesFunction = std::function<std::optional<std::vector<double>>(
        CDeviceInstance& device, bool useFirst, const std::vector<double>& currents)>;

    static constexpr int kFaultThreePhase = 0;
    static constexpr int kFaultPhasePhase = 1;
    static constexpr int kFaultPhaseEarth = 2;

    // Times from the devices' own formulas.
    explicit CGradingMargin(CMainDoc& doc);
    CGradingMargin(CMainDoc& doc, TimesFunction times) : m_doc(doc), m_times(std::move(times)) {}

    static std::string GetFaultTypeText(int faultType);
    // How many transformers lie at indices from..to-1 (in either order) and the
    // connection kind of the last of them (0 when none).
    int FindTransformerBetween(int from, int to, int& code) const;
    // The current factors for the devices above and below the transformers;
    // false when grading across them is impossible.
    static bool GetTransferFactors(int transformers, int code, int faultType, double& upstream, double& downstream);
    // Writes the current of smallest margin into `current`; false when no margin
    // was found.
    bool FindMinimumMargin(double& current) const;
    // The two trip times at the document's margin current.
    std::optional<MarginTimes> ComputeGradingMargin() const;

private:
    struct Pair {
        int upstream = -1;
        int downstream = -1;
        double upstreamFactor = 1.0;
        double downstreamFactor = 1.0;
        int transformers = 0;
    };
    std::optional<Pair> FindPair() const;
    std::optional<std::vector<double>> Times(int index, bool useFirst, const std::vector<double>& currents,
                                             double factor) const;

    CMainDoc& m_doc;
    TimesFunction m_times;
};
