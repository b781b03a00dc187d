// SPDX-License-Identifier: MIT
#include "ProofChecker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

namespace {

using kestrune::proof::checkProof;
using kestrune::proof::InputError;
using kestrune::proof::Verdict;

Verdict check(const std::string& formula, const std::string& proof)
{
    std::istringstream formulaIn(formula);
    std::istringstream proofIn(proof);
    return checkProof(formulaIn, proofIn);
}

// Every assignment of two variables falsifies one clause.
const std::string allFourOfTwo = "p cnf 2 4\n1 2 0\n1 -2 0\n-1 2 0\n-1 -2 0\n";
// A model: 1 and 2 true.
const std::string unitAndItsConsequence = "p cnf 2 2\n1 0\n-1 2 0\n";

// The binary form of a proof step: 'a' or 'd', each literal as 2v (+1 when
// negated) in seven-bit groups, low first, and a 0.
std::string binaryStep(char kind, std::initializer_list<int> literals)
{
    std::string step(1, kind);
    for (const int lit : literals) {
        unsigned code = 2U * static_cast<unsigned>(std::abs(lit)) + (lit < 0 ? 1U : 0U);
        do {
            const unsigned char low = code & 0x7fU;
            code >>= 7;
            step += static_cast<char>(code ? low | 0x80U : low);
        } while (code);
    }
    return step + '\0';
}

// A proof holds when its verdict says it refutes; otherwise it names the step
// that fails, or says that the end refutes nothing.
TEST(ProofChecker, TellsProofsThatHoldFromProofsThatDoNot)
{
    const std::string refutes = "the proof refutes";
    const std::string ends = "the proof ends";
    struct Case {
        const char* name;
        std::string formula;
        std::string proof;
        std::string why;    // the verdict's start
        long byResolution;
    };
    const Case cases[] = {
        {"units alone contradict", "p cnf 2 3\n1 0\n-1 2 0\n-2 0\n", "", refutes, 0},
        {"a lemma by units", allFourOfTwo, "1 0\n0\n", refutes, 0},
        {"the same in binary", allFourOfTwo, binaryStep('a', {1}) + binaryStep('a', {}), refutes, 0},
        {"comments and a deletion", "p cnf 3 5\n1 2 0\n1 -2 0\n-1 2 0\n-1 -2 0\n1 3 0\n", "c from a solver\nd 1 3 0\n1 0\n0\n",
         refutes, 0},
        {"a lemma that does not follow", "p cnf 2 1\n1 2 0\n", "-1 0\n", "step 1 ", 0},
        {"a proof that stops short", allFourOfTwo, "1 -2 0\n", ends, 0},
        {"a tautology is no step forward", allFourOfTwo, "1 -1 0\n", ends, 0},
        {"a satisfiable formula and no proof", unitAndItsConsequence, "", ends, 0},
        // A fresh variable occurs negated nowhere: a clause on it keeps
        // satisfiability though units do not give it.
        {"a lemma by resolution on a fresh variable", allFourOfTwo, "3 0\n1 0\n0\n", refutes, 1},
        // Resolution is tried on the first literal only: on -1 the resolvent
        // 3 2 does not follow.
        {"resolution on the first literal", "p cnf 2 1\n1 2 0\n", "3 -1 0\n", ends, 1},
        {"resolution on the first literal only", "p cnf 2 1\n1 2 0\n", "-1 3 0\n", "step 1 ", 0},
        // Without 1 -2, -1 gives 2 and nothing clashes.
        {"a deleted clause is gone", allFourOfTwo, "d 1 -2 0\n1 0\n", "step 2 ", 0},
        // The formula has a model. Had the deletion of 2's reason been
        // honoured, no clause would hold 2 against the resolution step -2.
        {"a unit's reason is not given up", unitAndItsConsequence, "d -1 2 0\n-2 0\n0\n", "step 2 ", 0},
        {"the same in binary", unitAndItsConsequence,
         binaryStep('d', {-1, 2}) + binaryStep('a', {-2}) + binaryStep('a', {}), "step 2 ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Verdict verdict = check(c.formula, c.proof);
        EXPECT_EQ(verdict.verified, c.why == refutes);
        EXPECT_EQ(verdict.why.substr(0, c.why.size()), c.why) << verdict.why;
        EXPECT_EQ(verdict.counts.byResolution, c.byResolution);
    }
}

TEST(ProofChecker, RefusesInputThatIsNoFormulaOrProof)
{
    const std::pair<const char*, std::pair<std::string, std::string>> cases[] = {
        {"no header", {"1 2 0\n", ""}},
        {"a literal past the header's variables", {"p cnf 2 1\n1 3 0\n", ""}},
        {"fewer clauses than the header says", {"p cnf 2 3\n1 2 0\n", ""}},
        {"a formula that ends inside a clause", {"p cnf 2 1\n1 2\n", ""}},
        {"a word where a literal belongs", {"p cnf 2 1\n1 x 0\n", ""}},
        {"a proof with a word where a literal belongs", {allFourOfTwo, "1 x 0\n"}},
        {"a text proof that ends inside a clause", {allFourOfTwo, "1\n"}},
        {"a binary proof cut inside a clause", {allFourOfTwo, binaryStep('a', {1}).substr(0, 2)}},
        {"a binary proof with an unknown step", {allFourOfTwo, binaryStep('a', {1, -2}) + "x"}},
    };
    for (const auto& [name, input] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(check(input.first, input.second), InputError);
    }
}

#ifdef KESTRUNE_SAT_SOLVER
// Pigeons into holes, one pigeon more than holes: a formula with no model
// that a solver needs real search for.
std::string pigeonholes(int holes)
{
    const int pigeons = holes + 1;
    auto in = [holes](int pigeon, int hole) { return pigeon * holes + hole + 1; };
    std::ostringstream clauses;
    int count = 0;
    for (int p = 0; p < pigeons; ++p, ++count) {
        for (int h = 0; h < holes; ++h)
            clauses << in(p, h) << ' ';
        clauses << "0\n";
    }
    for (int h = 0; h < holes; ++h)
        for (int p = 0; p < pigeons; ++p)
            for (int q = p + 1; q < pigeons; ++q, ++count)
                clauses << -in(p, h) << ' ' << -in(q, h) << " 0\n";
    return "p cnf " + std::to_string(pigeons * holes) + ' ' + std::to_string(count) + '\n' + clauses.str();
}

std::string read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A solver's own proof of a formula holds, in either form; the same proof
// does not refute the formula with one clause left out, which has a model.
TEST(ProofChecker, ChecksTheSolversOwnProofs)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("kestrune-proof-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                          '-' + std::to_string(std::rand()));
    std::filesystem::create_directories(folder);
    const int holes = 8;
    const std::string formula = pigeonholes(holes);
    std::ofstream(folder / "formula.cnf") << formula;
    for (const char* form : {"--binary=true", "--binary=false"}) {
        SCOPED_TRACE(form);
        const std::string command = std::string("'") + KESTRUNE_SAT_SOLVER + "' -q " + form + " '" +
                                    (folder / "formula.cnf").string() + "' '" + (folder / "proof").string() + "' >/dev/null";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 20) << command;
        const std::string proof = read(folder / "proof");
        const Verdict verdict = check(formula, proof);
        EXPECT_TRUE(verdict.verified) << verdict.why;
        EXPECT_GT(verdict.counts.lemmas, 0);

        // The first pigeon's clause, "1 2 ... 0", is the one left out.
        const std::size_t header = formula.find('\n') + 1;
        std::string weaker = formula.substr(header);
        weaker.erase(0, weaker.find('\n') + 1);
        weaker = "p cnf " + std::to_string((holes + 1) * holes) + ' ' + std::to_string(std::count(weaker.begin(), weaker.end(), '\n')) + '\n' + weaker;
        EXPECT_FALSE(check(weaker, proof).verified);
    }
    std::filesystem::remove_all(folder);
}
#endif

}  // namespace
