/*
 * Tests JavaBridge, which binds a table of Java methods to an object of a class and calls them by
 * name. Text must cross unchanged in both directions, and a Java exception must turn into an empty
 * answer without spoiling the next call. A table that can't be bound in full leaves the bridge
 * silent. The fixture holds a JVM and a bridge to a StringWriter, which returns whatever was
 * written to it, so a round trip can be checked with write and toString.
 */
#include "android/JavaBridge.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/Jvm.h"

namespace {

using namespace std::string_literals;

// Classes of the JDK serve as a Java side that throws, answers null and lacks methods.
struct Binding : testing::Test {
  // Declared before the bridge so that it is built first and destroyed last: the bridge's Java
  // object can't outlive its JVM.
  support::Jvm jvm{{.hostClasses = false}};
  JavaBridge writer{{.classPath = "java/io/StringWriter",
                     .methods = {{"write", "(Ljava/lang/String;)V"}, {"toString", "()Ljava/lang/String;"}}}};
};

TEST_F(Binding, AnyTextCrossesIntactAndBrokenBytesAreReplaced) {
  // The s suffix keeps the zero byte inside the text, where a plain literal would end at it. The
  // lone byte FF isn't valid UTF-8 and comes back as U+FFFD.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"Größe 謎 🧩", "Größe 謎 🧩"}, {"a\0b"s, "a\0b"s}, {"a\xff", "a\uFFFD"}};
  for (const auto& [sent, received] : cases) {
    // Binding again makes a new StringWriter. With the old one, toString would also return the
    // texts of the earlier rounds.
    ASSERT_TRUE(writer.bind());
    writer.call("write", {sent});
    EXPECT_EQ(writer.call<std::string>("toString"), received);
  }

  JNIEnv* env = engine::jni::environment();
  // Java counts UTF-16 units: one for é and two for the emoji, which needs a surrogate pair.
  EXPECT_EQ(env->GetStringLength(engine::jni::toJava(env, "é🧩").get()), 3);
}

TEST_F(Binding, ANullStringIsAnEmptyText) {
  // An Error made without a message returns null from getMessage.
  JavaBridge error({.classPath = "java/lang/Error", .methods = {{"getMessage", "()Ljava/lang/String;"}}});
  ASSERT_TRUE(error.bind());
  EXPECT_EQ(error.call<std::string>("getMessage"), "");
}

TEST_F(Binding, AMethodThatThrowsAnswersNothingAndTheNextCallWorks) {
  JavaBridge bits(
      {.classPath = "java/util/BitSet", .methods = {{"set", "(I)V"}, {"get", "(I)Z"}, {"nextSetBit", "(I)I"}}});
  JavaBridge text({.classPath = "java/lang/String", .methods = {{"substring", "(I)Ljava/lang/String;"}}});
  ASSERT_TRUE(bits.bind() && text.bind());

  // BitSet and String throw for each of these negative indexes. nextSetBit would return -1 if it
  // found nothing, so the 0 is the bridge's own answer to the exception.
  bits.call("set", {-1});
  EXPECT_FALSE(bits.call<bool>("get", {-1}));
  EXPECT_EQ(bits.call<int>("nextSetBit", {-1}), 0);
  EXPECT_EQ(text.call<std::string>("substring", {-1}), "");

  // The same object is used again: an exception left pending by the calls above would break these.
  bits.call("set", {7});
  EXPECT_TRUE(bits.call<bool>("get", {7}));
  EXPECT_EQ(bits.call<int>("nextSetBit", {0}), 7);
}

TEST_F(Binding, AnythingMissingFromTheTableSilencesTheWholeBridge) {
  const JavaBridge::Method toString{"toString", "()Ljava/lang/String;"};
  const JavaBridge::Callback unknown{"unknown", "()V", +[](JNIEnv*, jobject) {}};
  // Each table has one flaw: no such class, no constructor without arguments, an abstract class,
  // an unknown method, an unknown native method. The classes that exist do have toString, so its
  // silence below comes from the flaw.
  const JavaBridge::Table tables[] = {
      {.classPath = "no/such/Class", .methods = {toString}},
      {.classPath = "java/lang/Integer", .methods = {toString}},  // has no plain constructor
      {.classPath = "java/lang/Number", .methods = {toString}, .constructorCallsBack = true},  // is abstract
      {.classPath = "java/lang/Object", .methods = {toString, {"unknown", "()V"}}},
      {.classPath = "java/lang/Object", .methods = {toString}, .callbacks = {unknown}},
  };
  for (const auto& table : tables) {
    JavaBridge bridge(table);
    EXPECT_FALSE(bridge.bind()) << table.classPath;
    EXPECT_EQ(bridge.call<std::string>("toString"), "") << table.classPath;
    // A failed lookup raises a Java exception, which must be cleared before the caller makes its
    // next JNI call.
    EXPECT_FALSE(engine::jni::environment()->ExceptionCheck());
  }
}

TEST_F(Binding, WithoutAJavaInitTheBridgeStillWorks) {
  // StringWriter has no init method, hence the false, but the binding made before that stays
  // usable.
  EXPECT_FALSE(writer.bindAndInit());
  writer.call("write", {"bound"});
  EXPECT_EQ(writer.call<std::string>("toString"), "bound");
}

// The test machine's heap holds 64 MB: a reference that is kept, local or global, exhausts it.
TEST_F(Binding, NeitherCallsNorBindingAgainKeepJavaObjectsAlive) {
  // 80 rounds of 1 MB exceed the 64 MB heap, so keeping just one string per round is enough to
  // fail.
  const std::string megabyte(1 << 20, 'x');
  for (int round = 0; round < 80; ++round) {
    ASSERT_TRUE(writer.bind());
    writer.call("write", {megabyte});
    ASSERT_EQ(writer.call<std::string>("toString").size(), megabyte.size()) << "round " << round;
  }
}

TEST_F(Binding, MisusingJniFailsTheTest) {
  const auto callWithAnExceptionPending = [] {
    JNIEnv* env = engine::jni::environment();
    // The missing class leaves an exception pending, and JNI forbids NewStringUTF in that state.
    // The clear afterwards keeps the exception from the code that follows.
    env->FindClass("no/such/Class");
    env->NewStringUTF("");
    env->ExceptionClear();
  };
  // Passes only if the misuse is reported as a test failure with this text, which is caught here
  // and not counted.
  EXPECT_NONFATAL_FAILURE(callWithAnExceptionPending(), "exception pending");
}

}  // namespace
