/*
 * Compares the trip times of the two devices the document names for grading. FindPair locates both
 * and works out the factor that refers a current to each side of a transformer between them. Times
 * then evaluates a device at the scaled currents, and SmallestMargin picks the least upstream
 * minus downstream time. FindMinimumMargin repeats this over an ever narrower range of currents,
 * while ComputeGradingMargin does it once at the document's margin current. The document is held
 * by reference and must outlive the object.
 */
#include "study/GradingMargin.h"

#include "study/ConnectionCode.h"
#include "study/DeviceInstance.h"
#include "study/DeviceTimes.h"
#include "study/MainDoc.h"
#include "study/TransformerInstance.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace {

constexpr double kShortestTime = 0.01; // s; a trip below it counts as instantaneous
constexpr int kSamples = 1000;
// The search narrows the current range a thousandfold each pass; far fewer
// passes than this reach the resolution of a double.
constexpr int kMaxPasses = 200;

// Two trips of 0.004 s and 0.008 s both become 0, so their margin is 0 and not a few meaningless
// milliseconds.
double Counted(double time)
{
    return time < kShortestTime ? 0.0 : time;
}

enum class Seed {
    // Only the times at the current itself start a margin; without them the
    // other pairs count only when they overlap (a negative margin), as the
    // search has always judged a sample where either curve leaves the ceiling.
    FirstPair,
    // The smallest of whichever pairs lie within the ceiling.
    AnyPair,
};

// The smallest margin among the pairs of times that both lie within the
// ceiling. The first pair is the times at one current; the others pair each
// device with the other's time just above it, so that a steep step of
// either curve between the two currents is not missed.
std::optional<MarginTimes> SmallestMargin(const std::array<MarginTimes, 3>& pairs, double ceiling, Seed seed)
{
    std::optional<MarginTimes> best;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const MarginTimes& p = pairs[i];
        if (p.upstream > ceiling || p.downstream > ceiling)
            continue;
        double margin = p.upstream - p.downstream;
        // With a ceiling of 100 s and a first pair of 120 s and 0.3 s, a later pair of 0.5 s and
        // 0.3 s is taken under AnyPair but not under FirstPair. A later pair of 0.5 s and 0.7 s is
        // taken under both, its margin being negative.
        bool better = best ? margin < best->upstream - best->downstream
                           : i == 0 || seed == Seed::AnyPair || margin < 0.0;
        if (better)
            best = p;
    }
    return best;
}

// Equal ratios, not equal steps: from 1 to 1000000 each current is about 1.4 % above the one
// before, so low currents are sampled as finely as high ones. Both bounds must be above zero for
// the logarithm.
std::vector<double> LogSpaced(double low, double high)
{
    std::vector<double> currents(kSamples);
    double span = std::log10(high) - std::log10(low);
    for (int m = 0; m < kSamples; ++m)
        currents[m] = low * std::pow(10.0, m * span / (kSamples - 1));
    return currents;
}

} // namespace

CGradingMargin::CGradingMargin(CMainDoc& doc)
    : CGradingMargin(doc, [&doc](CDeviceInstance& device, bool useFirst, const std::vector<double>& currents) {
          return CDeviceTimes::Evaluate(doc, device, useFirst, currents);
      })
{
}

std::string CGradingMargin::GetFaultTypeText(int faultType)
{
    switch (faultType) {
    case kFaultThreePhase: return "3ph";
    case kFaultPhasePhase: return "ph/ph";
    case kFaultPhaseEarth: return "ph/earth";
    default: return "";
    }
}

int CGradingMargin::FindTransformerBetween(int from, int to, int& code) const
{
    code = 0;
    int count = 0;
    // The upper index is left out and both ends are clamped to the list, so from 5 to 2 looks at
    // items 2, 3 and 4.
    int end = std::min(std::max(from, to), static_cast<int>(m_doc.m_items.GetSize()));
    for (int i = std::max(std::min(from, to), 0); i < end; ++i) {
        if (auto t = dynamic_cast<const CTransformerInstance*>(m_doc.m_items.GetAt(i).get())) {
            ++count;
            code = t->m_nWinding & kConnectionKindMask;
        }
    }
    return count;
}

// Both factors start at 1 and keep that value whenever false is returned. For a phase to phase
// fault of 1000 A, delta-star gives 1000 A upstream and 866 A downstream; star-delta gives 500 A
// and 866 A.
bool CGradingMargin::GetTransferFactors(int transformers, int code, int faultType, double& upstream,
                                        double& downstream)
{
    upstream = 1.0;
    downstream = 1.0;
    if (transformers == 0)
        return true;
    if (transformers > 1)
        return false;
    if (code == CTransformerInstance::kDeltaStar) {
        if (faultType == kFaultPhasePhase)
            downstream = 0.8660254037844386;
        else if (faultType == kFaultPhaseEarth)
            upstream = 0.5773502691896258;
        return true;
    }
    if (code == CTransformerInstance::kStarDelta) {
        if (faultType != kFaultPhasePhase)
            return false;
        upstream = 0.5;
        downstream = 0.8660254037844386;
    }
    return true;
}

std::optional<CGradingMargin::Pair> CGradingMargin::FindPair() const
{
    Pair pair;
    pair.upstream = m_doc.FindDevice(m_doc.m_strGradeUpstream);
    pair.downstream = m_doc.FindDevice(m_doc.m_strGradeDownstream);
    if (pair.upstream < 0 || pair.downstream < 0)
        return std::nullopt;
    int code = 0;
    pair.transformers = FindTransformerBetween(pair.upstream, pair.downstream, code);
    GetTransferFactors(pair.transformers, code, m_doc.m_nFaultType, pair.upstreamFactor, pair.downstreamFactor);
    return pair;
}

std::optional<std::vector<double>> CGradingMargin::Times(int index, bool useFirst,
                                                         const std::vector<double>& currents, double factor) const
{
    std::shared_ptr<CDeviceInstance> device = m_doc.GetDeviceAt(index);
    if (!device)
        return std::nullopt;
    std::vector<double> scaled(currents.size());
    std::transform(currents.begin(), currents.end(), scaled.begin(), [factor](double i) { return i * factor; });
    std::optional<std::vector<double>> times = m_times(*device, useFirst, scaled);
    // Callers index both devices' times by the same sample number, so a list of another length is
    // refused.
    if (!times || times->size() != currents.size())
        return std::nullopt;
    std::transform(times->begin(), times->end(), times->begin(), Counted);
    return times;
}

bool CGradingMargin::FindMinimumMargin(double& current) const
{
    std::optional<Pair> pair = FindPair();
    if (!pair || pair->transformers > 1)
        return false;
    const CDeviceInstance& downstream = *m_doc.GetDeviceAt(pair->downstream);
    // Refers the downstream device's fault current to the voltage base: 10000 A at 400 V on a base
    // of 11000 V ends the search at about 364 A. A result outside the limits below leaves the
    // upper end at 1000000 A.
    double scale = downstream.m_dVoltage / m_doc.GetVoltageBaseValue();
    double low = 1.0;
    double high = 1000000.0;
    double bound = scale * (m_doc.GetAnalysisType() == CMainDoc::kEarthFault ? downstream.m_dIef : downstream.m_dPscc);
    if (bound > 0.1 && bound < 1000000.0)
        high = bound;
    double bestCurrent = 0.1;
    // Starting from DBL_MAX keeps the first pass from counting as settled, so the search makes at
    // least two passes unless it fails.
    double passMargin = DBL_MAX;
    bool found = false;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        double previousMargin = passMargin;
        std::vector<double> currents = LogSpaced(low, high);
        auto up = Times(pair->upstream, true, currents, pair->upstreamFactor);
        auto down = Times(pair->downstream, false, currents, pair->downstreamFactor);
        if (!up || !down)
            return false;
        double best = 10000000.0;
        int bestIndex = 0;
        found = false;
        // Stops one short of the end, because each sample is also paired with the next one.
        for (int m = 0; m + 1 < kSamples; ++m) {
            auto margin = SmallestMargin({MarginTimes{(*up)[m], (*down)[m]}, MarginTimes{(*up)[m], (*down)[m + 1]},
                                          MarginTimes{(*up)[m + 1], (*down)[m]}},
                                         m_doc.m_dMaxTripTime, Seed::FirstPair);
            // On equal margins the later sample wins, so along a flat stretch the search moves to
            // the highest current.
            if (margin && margin->upstream - margin->downstream <= best) {
                best = margin->upstream - margin->downstream;
                bestIndex = m;
                bestCurrent = currents[m];
                found = true;
            }
        }
        // The next pass covers only the neighbours of the best sample, clamped at the ends of the
        // list.
        low = currents[std::max(bestIndex - 1, 0)];
        high = currents[std::min(bestIndex + 1, kSamples - 1)];
        passMargin = best;
        if (!found)
            break;
        // Both must hold: the margin has settled to 0.0005 s and the range has shrunk to 0.0001 A.
        // A steady margin alone would leave the current imprecise.
        if (std::fabs(passMargin - previousMargin) <= 0.0005 && high - low <= 0.0001)
            break;
    }
    current = bestCurrent;
    return found;
}

std::optional<MarginTimes> CGradingMargin::ComputeGradingMargin() const
{
    double current = m_doc.m_dMarginCurrent;
    if (current < 1.0)
        return std::nullopt;
    std::optional<Pair> pair = FindPair();
    if (!pair)
        return std::nullopt;
    // The factors are applied here and Times gets 1.0, so that the step of 0.0001 A is added to
    // the current each device really sees and is not scaled itself.
    double i1 = current * pair->upstreamFactor;
    double i2 = current * pair->downstreamFactor;
    auto up = Times(pair->upstream, true, {i1, i1 + 0.0001}, 1.0);
    auto down = Times(pair->downstream, false, {i2, i2 + 0.0001}, 1.0);
    if (!up || !down)
        return std::nullopt;
    return SmallestMargin({MarginTimes{(*up)[0], (*down)[0]}, MarginTimes{(*up)[0], (*down)[1]},
                           MarginTimes{(*up)[1], (*down)[0]}},
                          m_doc.m_dMaxTripTime, Seed::AnyPair);
}
