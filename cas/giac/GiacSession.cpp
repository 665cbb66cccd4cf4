/*
 * Wraps one giac context for repeated evaluation: each call parses the text, evaluates it under
 * protecteval and sorts the result into an answer, syntax error, giac error, stop, out of memory
 * or failure. Secure mode is switched on before the context is created. A stop request sets a flag
 * that nothing here clears, so every later Evaluate returns Stopped.
 */
#include "cas/giac/GiacSession.h"

#include <giac/config.h>
#include <giac/giac.h>

#include <csignal>
#include <new>
#include <stdexcept>

namespace qm::cas {

namespace {

volatile std::sig_atomic_t gStopRequested = 0;

// Searches symbolic operands and vector elements recursively for an order_size operator anywhere
// inside.
bool HasOrderSize(const giac::gen& g) {
  if (g.type == giac::_SYMB) {
    return g._SYMBptr->sommet == giac::at_order_size || HasOrderSize(g._SYMBptr->feuille);
  }
  if (g.type == giac::_VECT) {
    for (const giac::gen& element : *g._VECTptr) {
      if (HasOrderSize(element)) return true;
    }
  }
  return false;
}

// A series comes back as a sum whose last term carries order_size; the
// calculator has no such function, so the sum keeps only its other terms.
giac::gen DropOrderSizeTerms(const giac::gen& g) {
  if (g.type == giac::_VECT) {
    giac::vecteur elements;
    for (const giac::gen& element : *g._VECTptr) elements.push_back(DropOrderSizeTerms(element));
    return giac::gen(elements, g.subtype);
  }
  if (g.type != giac::_SYMB || !HasOrderSize(g)) return g;
  if (g._SYMBptr->sommet == giac::at_order_size) return giac::gen(0);
  if (g._SYMBptr->sommet != giac::at_plus || g._SYMBptr->feuille.type != giac::_VECT) return g;
  giac::vecteur kept;
  for (const giac::gen& term : *g._SYMBptr->feuille._VECTptr) {
    if (!HasOrderSize(term)) kept.push_back(term);
  }
  // For example, x+x^3/6+order_size(x^5) keeps two terms and stays a sum, 1+order_size(x) returns
  // 1 bare, and a sum with no kept terms gives 0.
  if (kept.empty()) return giac::gen(0);
  if (kept.size() == 1) return kept.front();
  return giac::symbolic(giac::at_plus, giac::gen(kept, giac::_SEQ__VECT));
}

// A giac error value is a string whose subtype is -1.
bool IsGiacError(const giac::gen& g) { return g.type == giac::_STRNG && g.subtype == -1; }

}  // namespace

struct GiacSession::State {
  giac::context context;
};

GiacSession::GiacSession() {
  giac::secure_run = true;
  state_ = std::make_unique<State>();
}

GiacSession::~GiacSession() = default;

GiacOutcome GiacSession::Evaluate(const std::string& giacText) {
  giac::context* ctx = &state_->context;
  if (gStopRequested) return {GiacOutcome::Kind::Stopped, {}};
  try {
    // Resets the error line so that the check after parsing sees only this text's errors.
    giac::first_error_line(0, ctx);
    const giac::gen parsed(giacText, ctx);
    if (giac::first_error_line(ctx) != 0) return {GiacOutcome::Kind::SyntaxError, {}};
    const giac::gen value = giac::protecteval(parsed, giac::eval_level(ctx), ctx);
    if (gStopRequested) return {GiacOutcome::Kind::Stopped, {}};
    if (IsGiacError(value)) return {GiacOutcome::Kind::GiacError, *value._STRNGptr};
    return {GiacOutcome::Kind::Answer, DropOrderSizeTerms(value).print(ctx)};
  } catch (const std::bad_alloc&) {
    return {GiacOutcome::Kind::OutOfMemory, {}};
  } catch (const std::exception& error) {
    // An exception thrown after a stop request is reported as the stop, not with its message.
    if (gStopRequested) return {GiacOutcome::Kind::Stopped, {}};
    return {GiacOutcome::Kind::GiacError, error.what()};
  } catch (...) {
    return {GiacOutcome::Kind::Failed, {}};
  }
}

void RequestGiacStop() noexcept {
  gStopRequested = 1;
  giac::ctrl_c = true;
  giac::interrupted = true;
}

}  // namespace qm::cas
