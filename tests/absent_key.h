/*
 * Runs a call and reports success only if it throws std::out_of_range with one exact message,
 * which tells an absent key from an out_of_range raised elsewhere.
 */
#ifndef PACEWELL_TESTS_ABSENT_KEY_H
#define PACEWELL_TESTS_ABSENT_KEY_H

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

template <typename Call>
testing::AssertionResult throwsAbsentKey(Call call) {
  // Other exception types are not caught here and pass on to the caller.
  try {
    call();
  } catch (const std::out_of_range& error) {
    if (std::string_view(error.what()) == "invalid map<K, T> key") {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the message is \"" << error.what() << '"';
  }
  return testing::AssertionFailure() << "nothing was thrown";
}

// Expects std::out_of_range with the message that callers know.
#define EXPECT_ABSENT_KEY(call) EXPECT_TRUE(throwsAbsentKey([&] { static_cast<void>(call); }))

#endif  // PACEWELL_TESTS_ABSENT_KEY_H
