// A successful evaluation must not allocate: curves evaluate their formulas
// for every point. Counts every allocation the test program makes.
#include "FormulaNames.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}

// The replacements below pair malloc with free, which the compiler cannot see
// through the replaced operators.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

using AllocationTest = FormulaNames;

TEST_F(AllocationTest, ASuccessfulEvaluationAllocatesNothing)
{
    const char* texts[] = {"TMS*0.14/(POW(X/A,0.02)-1)", "IIF(IF(X,GT,1),LOOKUP(T,X),LOOKUP(L,X))*MAX(A,B,C)",
                           "ASSERT(IF(X,GT,1));LOG(X)", "A*X*X+B*X+C;JN(2,X)"};
    Variable("TMS", 1.0);
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        CFormulaExpression expression = Parsed(text);
        double value = 0.0;
        long before = g_allocations;
        for (double x : {0.5, 1.5, 2.0}) {
            Get("X").m_dValue = x;
            EXPECT_TRUE(expression.Evaluate(value));
        }
        EXPECT_EQ(g_allocations - before, 0);
    }
}

} // namespace
