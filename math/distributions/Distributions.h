#pragma once
// The probability distributions of the calculator and the grapher: densities
// and distribution functions of the normal, Student t, chi-square, F,
// binomial, Poisson and geometric distributions, and the inverse normal. Both
// evaluators reach them through EvaluateDistribution with real arguments.
// No routine reports an error; a result that is not finite is reported by the
// evaluator. Every sum and loop is bounded whatever the arguments.

#include "math/compiler/FunctionTable.h"

namespace qm {

// The arguments as the evaluators pop them: slot 0 holds the last argument
// typed, slot 1 the one before it, and so on.
struct DistributionArguments {
  double slot[4] = {0, 0, 0, 0};
};

// Applies distribution `id` to its arguments; an id outside 47-61 gives 0.
double EvaluateDistribution(const DistributionArguments& args, int id);

// Parameters that the density wrappers store before calling a density; each
// thread has its own, as graphs are sampled on several threads at once.
extern thread_local double gDistMean;
extern thread_local double gDistSigma;
extern thread_local double gDistDf;
extern thread_local double gDistDf1;
extern thread_local double gDistDf2;

double NormalDensity(double x);      // reads gDistMean, gDistSigma
double StudentTDensity(double x);    // reads gDistDf
double ChiSquareDensity(double x);   // reads gDistDf
double FDensity(double x);           // reads gDistDf1, gDistDf2

double NormalPdf(double x, double mean, double sigma);
double NormalCdf(double lower, double upper, double mean, double sigma);
double StudentTPdf(double x, double df);
double StudentTCdf(double lower, double upper, double df);
// P(T <= x) for Student's t with df degrees of freedom.
double StudentTCumulative(double x, double df);
double ChiSquarePdf(double x, double k);
double ChiSquareCdf(double lower, double upper, double k);
double FPdf(double x, double d1, double d2);
double FCdf(double lower, double upper, double d1, double d2);
// P(F <= x) with whole degrees of freedom d1, d2 >= 1.
double FCumulative(double x, double d1, double d2);
double BinomialPdf(double n, double p, double x);
double BinomialCdf(double n, double p, double x);
double PoissonPdf(double mean, double x);
double PoissonCdf(double mean, double x);
// Number of trials up to the first success: support 1, 2, 3, ...
double GeometricPdf(double p, double x);
double GeometricCdf(double p, double x);

}  // namespace qm
