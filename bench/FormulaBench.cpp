// Evaluation speed of three formulas of the kind a device library holds, each
// for 1000 currents, three ways: our engine, the same expression in muparser,
// and the expression compiled as C++. The reported time of a benchmark is for
// 1000 evaluations, so its figure in microseconds is nanoseconds per
// evaluation. Run with --benchmark_enable_random_interleaving=true and a few
// repetitions to interleave the ways; formula-instructions.sh gives the
// instructions per evaluation under callgrind, the repeatable figure.
#include "formula/FormulaExpression.h"
#include "framework/ObArray.h"
#include "library/Table.h"
#include "library/Variable.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kCurrents = 1000;

// Spacing is geometric: the exponent runs from 0 to 1, so both ends are included and neighbours
// differ by a fixed ratio. From 0.1 to 100, index 333 gives 0.1 * 1000^(1/3) = 1. Both ends must
// be positive.
std::vector<double> LogSpaced(double from, double to)
{
    std::vector<double> values(kCurrents);
    for (int i = 0; i < kCurrents; ++i)
        values[static_cast<size_t>(i)] = from * std::pow(to / from, i / (kCurrents - 1.0));
    return values;
}

// The thermal part of a breaker curve: trip time against multiples of the
// current setting, 20 rows.
std::shared_ptr<CTable> ThermalTable()
{
    auto table = std::make_shared<CTable>();
    table->m_strName = "THERMAL";
    for (int i = 0; i < 20; ++i) {
        // Multiples run from 1.05 to 12. Starting above 1 keeps the divisor below positive: the
        // first row gives 3600 / 0.1025, about 35122, and the last 3600 / 143, about 25.2.
        double multiple = 1.05 * std::pow(12.0 / 1.05, i / 19.0);
        table->AddRow(multiple, 3600.0 / (multiple * multiple - 1.0));
    }
    return table;
}

// muparser hands back the pointer registered with DefineFunUserData, so that must be a CTable for
// the cast to hold.
double MuparserLookup(void* table, double x)
{
    return InterpolateTable(static_cast<const CTable*>(table)->m_rows, x);
}

// Declared early because the signature in Compiled names it.
struct Curve;
using Compiled = double (*)(const Curve&, double);

// One formula with its inputs, set up for all three ways.
struct Curve {
    Curve(const std::string& ours, const std::string& muparser, Compiled compiled, std::vector<double> currents)
        : compiled(compiled), currents(std::move(currents))
    {
        for (const char* name : {"I", "TMS", "IS", "IR", "IM", "A", "B", "C", "X"}) {
            auto variable = std::make_shared<CVariable>(name, 1.0);
            names.Add(variable);
            // The parser keeps this address, not the value, so one write to the variable reaches
            // all three ways. The shared pointer in names keeps the address valid.
            parser.DefineVar(name, &variable->m_dValue);
        }
        table = ThermalTable();
        names.Add(table);
        parser.DefineFunUserData("thermal", MuparserLookup, table.get());
        Set("TMS", 0.5);
        Set("IS", 100);
        Set("IR", 63);
        Set("IM", 10);
        Set("A", 0.25);
        Set("B", -3);
        Set("C", 7);
        // Found once here, so that an evaluation writes the current without a search by name.
        input = &Value("I");
        tms = &Value("TMS");
        is = &Value("IS");
        ir = &Value("IR");
        im = &Value("IM");
        a = &Value("A");
        b = &Value("B");
        c = &Value("C");
        // Without this-> the name would mean the constructor's parameter, which has been moved
        // from and may be empty.
        if (this->currents.empty())
            throw std::invalid_argument("no currents");
        if (!expression.SetFormula(ours, &names))
            throw std::invalid_argument(ours);
        parser.SetExpr(muparser);
        // Comes last because it needs the bound pointers and both expressions. It also makes
        // muparser's first Eval, which parses the text, happen before any timing.
        CheckAgreement();
    }

    // Skips records that are not variables, such as the table, and throws for an unknown name
    // rather than returning a null.
    double& Value(const std::string& name)
    {
        for (const CObArray::Element& element : names) {
            if (auto* variable = dynamic_cast<CVariable*>(element.get()); variable && variable->m_strName == name)
                return variable->m_dValue;
        }
        throw std::invalid_argument(name);
    }
    void Set(const std::string& name, double value) { Value(name) = value; }

    double Ours(double current)
    {
        *input = current;
        double value = 0.0;
        expression.Evaluate(value);
        return value;
    }
    double Muparser(double current)
    {
        *input = current;
        return parser.Eval();
    }

    void CheckAgreement()
    {
        // The compiled result is the reference and the tolerance is relative: a reference of 0.02
        // allows a difference of 2e-11.
        for (double current : currents) {
            double ours = Ours(current);
            double reference = compiled(*this, current);
            if (std::fabs(ours - reference) > 1e-9 * std::fabs(reference) ||
                std::fabs(Muparser(current) - reference) > 1e-9 * std::fabs(reference))
                throw std::logic_error("the three ways disagree");
        }
    }

    // Members are destroyed in reverse order, so the parser goes before the variables and the
    // table it points into.
    CObArray names;
    std::shared_ptr<CTable> table;
    double* input = nullptr;
    const double *tms = nullptr, *is = nullptr, *ir = nullptr, *im = nullptr;
    const double *a = nullptr, *b = nullptr, *c = nullptr;
    CFormulaExpression expression{CFormulaExpression::kQuiet, "bench"};
    mu::Parser parser;
    Compiled compiled;
    std::vector<double> currents;
};

// Declared ahead so that the functions below can pass them to the Curve constructor.
double CompiledRelay(const Curve& curve, double i);
double CompiledBreaker(const Curve& curve, double i);
double CompiledPolynomial(const Curve& curve, double x);

// Built on the first call and shared by the three ways, so set-up falls outside the timed loop.
// Currents start at 110, above IS = 100, which keeps the divisor positive; a current of 200 gives
// 0.07 / (2^0.02 - 1), about 5.01.
Curve& Relay()
{
    static Curve curve("TMS*0.14/(POW(I/IS,0.02)-1)", "TMS*0.14/((I/IS)^0.02-1)", CompiledRelay,
                       LogSpaced(110, 2000));
    return curve;
}

Curve& Breaker()
{
    // The branch changes at IM*IR = 630, inside the range of currents, so both sides run: about
    // three quarters of the currents take the table.
    static Curve curve("IIF(IF(I,GE,IM*IR),0.02,LOOKUP(THERMAL,I/IR))", "I>=IM*IR ? 0.02 : thermal(I/IR)",
                       CompiledBreaker, LogSpaced(66, 1260));
    return curve;
}

Curve& Polynomial()
{
    static Curve curve("A*I*I+B*I+C", "A*I*I+B*I+C", CompiledPolynomial, LogSpaced(0.1, 100));
    return curve;
}

// The compiled forms read their parameters as the engines do, from the
// variables, so that no constant is folded into the code.
double CompiledRelay(const Curve& curve, double i)
{
    return *curve.tms * 0.14 / (std::pow(i / *curve.is, 0.02) - 1);
}

double CompiledBreaker(const Curve& curve, double i)
{
    // Uses the same interpolation as MuparserLookup. A current of 315 is below 630 and looks up
    // 315 / 63 = 5.
    return i >= *curve.im * *curve.ir ? 0.02 : InterpolateTable(curve.table->m_rows, i / *curve.ir);
}

double CompiledPolynomial(const Curve& curve, double x)
{
    // With the values set in Curve, x = 4 gives 4 - 12 + 7 = -1.
    return *curve.a * x * x + *curve.b * x + *curve.c;
}

// Kept out of line so that a profiler can count the loop as a function of its own. Returning the
// sum keeps every result in use.
[[gnu::noinline]] double RunOurs(Curve& curve)
{
    double sum = 0.0;
    for (double current : curve.currents)
        sum += curve.Ours(current);
    return sum;
}

[[gnu::noinline]] double RunMuparser(Curve& curve)
{
    double sum = 0.0;
    for (double current : curve.currents)
        sum += curve.Muparser(current);
    return sum;
}

template <Compiled Formula>
[[gnu::noinline]] double RunCompiled(Curve& curve)
{
    double sum = 0.0;
    for (double current : curve.currents)
        sum += Formula(curve, current);
    return sum;
}

template <Curve& (*Formula)(), double (*Run)(Curve&)>
void Evaluate(benchmark::State& state)
{
    // Fetched before the loop, since the first call constructs the curve and checks agreement.
    Curve& curve = Formula();
    for (auto _ : state)
        benchmark::DoNotOptimize(Run(curve));
    // One iteration is a whole pass over the currents, so items are single evaluations.
    state.SetItemsProcessed(state.iterations() * kCurrents);
}

} // namespace

BENCHMARK(Evaluate<Relay, RunOurs>)->Name("Relay/Ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(Evaluate<Relay, RunMuparser>)->Name("Relay/Muparser")->Unit(benchmark::kMicrosecond);
BENCHMARK(Evaluate<Relay, RunCompiled<CompiledRelay>>)->Name("Relay/Compiled")->Unit(benchmark::kMicrosecond);
BENCHMARK(Evaluate<Breaker, RunOurs>)->Name("Breaker/Ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(Evaluate<Breaker, RunMuparser>)->Name("Breaker/Muparser")->Unit(benchmark::kMicrosecond);
BENCHMARK(Evaluate<Breaker, RunCompiled<CompiledBreaker>>)->Name("Breaker/Compiled")->Unit(benchmark::kMicrosecond);
BENCHMARK(Evaluate<Polynomial, RunOurs>)->Name("Polynomial/Ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(Evaluate<Polynomial, RunMuparser>)->Name("Polynomial/Muparser")->Unit(benchmark::kMicrosecond);
BENCHMARK(Evaluate<Polynomial, RunCompiled<CompiledPolynomial>>)->Name("Polynomial/Compiled")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
