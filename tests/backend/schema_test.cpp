// The wire schemas: byte encodings, unknown fields, and the service names and paths.
#include <gtest/gtest.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include <future>
#include <string>

#include "identity/guest.grpc.pb.h"
#include "identity/profile.grpc.pb.h"
#include "tests/backend/backend_fixture.h"
#include "tools/kuvo-backend/backend_server.h"
#include "update/channel.grpc.pb.h"

namespace {

using namespace zorlek;

// Pins the wire format of the update and identity messages and the names and paths of their
// services. The early tests serialize messages and compare them with exact bytes through the two
// hex helpers, or parse handmade bytes and check what comes out. The later ones read the generated
// descriptors and then make real calls over TLS to servers in the same process. A changed field
// number, type or method name in a schema breaks these expectations, as it would break peers
// already using the format.
std::string Hex(const std::string& bytes) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  // The bytes must be unsigned: a signed char of 0x80 or more would be negative and index outside
  // the digit table.
  for (unsigned char c : bytes) {
    if (!out.empty()) out.push_back(' ');
    // The high four bits come first: 0x2A gives digits[2] and digits[10], so "2A".
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 0xF]);
  }
  return out;
}

// Works for any generated message, since it needs only SerializeAsString.
template <typename M>
std::string Encode(const M& m) {
  return Hex(m.SerializeAsString());
}

TEST(Schema, RequestEncodingsOfTheClient) {
  update::NextReleaseReq next;
  next.set_channel_label("abc");
  next.set_current_version("0");
  next.set_delivery(update::CDN);
  // A tag is the field number times 8 plus the wire type. 0A is field 1 with a length, then 03 and
  // "abc"; 22 is field 4 with the one character "0"; 28 is field 5 as a number, with CDN sent as
  // 2.
  EXPECT_EQ(Encode(next), "0A 03 61 62 63 22 01 30 28 02");

  update::GetReleaseReq get;
  get.set_version("1");
  get.set_channel_label("abc");
  get.set_delivery(update::CDN);
  // The same label and version fields, but delivery is field 3 here (tag 18) and not 5, so it is
  // written before the version.
  EXPECT_EQ(Encode(get), "0A 03 61 62 63 18 02 22 01 31");

  update::NextReleaseReq emptyLabel;
  emptyLabel.set_channel_label("");
  // The label tracks whether it was set: an empty one still goes out as a tag and length 0, while
  // an untouched message encodes to nothing.
  EXPECT_EQ(Encode(emptyLabel), "0A 00");
  EXPECT_EQ(Encode(update::NextReleaseReq{}), "");

  update::NextReleaseReq none;
  none.set_delivery(update::NONE);
  // NONE is the zero value and is left out on the wire, so a message without the field, such as
  // the one parsed below, reads back as NONE.
  EXPECT_EQ(Encode(none), "");
  update::GetReleaseReq parsed;
  ASSERT_TRUE(parsed.ParseFromString(std::string("\x0A\x01\x78", 3)));
  EXPECT_EQ(parsed.delivery(), update::NONE);
}

TEST(Schema, FieldsGoOutInNumberOrder) {
  update::PublishReleaseReq publish;
  publish.set_channel_label("a");
  publish.set_version("2");
  publish.set_public_key("k");
  publish.set_hide(true);
  // The version is set second but written last, because it is field 5; the key is field 3 (tag 1A)
  // and hide is field 4 (tag 20).
  EXPECT_EQ(Encode(publish), "0A 01 61 1A 01 6B 20 01 2A 01 32");
}

TEST(Schema, RepliesWithoutAReleaseHaveNone) {
  update::NextReleaseRes next;
  // No bytes at all is a valid message, so parsing succeeds and only the has_ methods can tell
  // that the release is missing.
  ASSERT_TRUE(next.ParseFromString(""));
  EXPECT_FALSE(next.has_release());
  update::GetReleaseRes get;
  ASSERT_TRUE(get.ParseFromString(""));
  EXPECT_FALSE(get.has_release_info());
}

TEST(Schema, PayloadIsOneOrTheOther) {
  update::ReleaseInfo info;
  info.set_payload_bytes("xyz");
  EXPECT_EQ(info.payload_url(), "");
  // The two payload fields share a oneof: setting the address clears the bytes, and reading the
  // cleared one gives an empty string.
  info.set_payload_url("https://h/p");
  EXPECT_EQ(info.payload_bytes(), "");
  EXPECT_EQ(info.payload_case(), update::ReleaseInfo::kPayloadUrl);
  EXPECT_FALSE(info.has_created_at());
  EXPECT_FALSE(info.has_released_at());
}

// Numbers the schema does not define (reserved or never assigned) survive a round trip.
TEST(Schema, UnknownNumbersAreKept) {
  // The message type differs from row to row, so the round trip is stored as a function that hides
  // it.
  struct Case {
    const char* name;
    std::string wire;
    std::function<std::string(const std::string&)> roundTrip;
  };
  // Keeps its own copy of the message and is mutable because parsing changes it. The test compares
  // the bytes that come back with the input.
  auto via = [](auto message) {
    return [message](const std::string& wire) mutable {
      EXPECT_TRUE(message.ParseFromString(wire));
      return message.SerializeAsString();
    };
  };
  // In the first row, 12 is field 2 with a length, followed by 1 and "q". Lengths are passed
  // explicitly because one of the strings contains a zero byte.
  const Case cases[] = {
      {"GetReleaseReq 2", std::string("\x12\x01q", 3), via(update::GetReleaseReq{})},
      {"PublishReleaseReq 2", std::string("\x12\x01q", 3), via(update::PublishReleaseReq{})},
      {"StageReleaseRes 1", std::string("\x08\x05", 2), via(update::StageReleaseRes{})},
      {"StageReleaseRes 2", std::string("\x12\x00", 2), via(update::StageReleaseRes{})},
      {"ReleaseMetadata 5", std::string("\x2A\x01z", 3), via(update::ReleaseMetadata{})},
      {"GuestRegisterRes 2", std::string("\x12\x01t", 3), via(identity::GuestRegisterRes{})},
  };
  for (const auto& c : cases) EXPECT_EQ(Hex(c.roundTrip(c.wire)), Hex(c.wire)) << c.name;
}

TEST(Schema, IdentityEncodings) {
  identity::GuestUpgradeReq kws;
  kws.set_oauth(identity::GuestUpgradeReq::KWS);
  // KWS is value 0, so choosing it leaves no trace on the wire; ZORLEK is 1 and appears as field
  // 1.
  EXPECT_EQ(Encode(kws), "");
  identity::GuestUpgradeReq zorlek;
  zorlek.set_oauth(identity::GuestUpgradeReq::ZORLEK);
  EXPECT_EQ(Encode(zorlek), "08 01");

  identity::GuestRegisterRes res;
  res.set_display_name("abc");
  EXPECT_EQ(Encode(res), "1A 03 61 62 63");

  identity::ProfileGetDisplayNameReq name;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  name.set_kws_app_id(1);
  EXPECT_EQ(Encode(name), "18 01");
  name.set_kws_app_id(-1);
#pragma GCC diagnostic pop
  // A negative number in a plain integer field is widened to 64 bits before encoding, which takes
  // ten bytes at seven bits each.
  EXPECT_EQ(name.SerializeAsString().size(), 11u);  // the tag, then ten bytes
  EXPECT_TRUE(name.GetDescriptor()->FindFieldByName("kws_app_id")->options().deprecated());

  // An enumeration value outside the schema arrives as its number.
  identity::ProfileGetDisplayNameReq open;
  ASSERT_TRUE(open.ParseFromString(std::string("\x08\x07", 2)));
  // Value 7 has no name in the enumeration, yet it is kept as a number and not dropped or turned
  // into 0.
  EXPECT_EQ(static_cast<int>(open.oauth()), 7);
  // The two OauthType enumerations are distinct types.
  EXPECT_NE(identity::GuestUpgradeReq::OauthType_descriptor(), identity::ProfileGetDisplayNameReq::OauthType_descriptor());
}

TEST(Schema, ServicesAndMethods) {
  EXPECT_STREQ(update::Channel::service_full_name(), "zorlek.update.Channel");
  EXPECT_STREQ(identity::Guest::service_full_name(), "zorlek.identity.Guest");
  EXPECT_STREQ(identity::Profile::service_full_name(), "zorlek.identity.Profile");

  const auto* channel = update::GetChannelReq::descriptor()->file()->service(0);
  ASSERT_EQ(channel->method_count(), 9);
  // The comparison goes by index, so the order of the methods in the schema is checked as well as
  // their names.
  const char* expected[] = {"GetChannel", "StageRelease", "PublishRelease", "UpdateRelease", "ListReleases",
                            "NextRelease", "GetRelease", "RotateKey", "CopyRelease"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(channel->method(i)->name(), expected[i]);
  // StageRelease takes a stream of requests from the client, so changing this flag would change
  // the generated call signatures.
  EXPECT_TRUE(channel->FindMethodByName("StageRelease")->client_streaming());
  EXPECT_FALSE(channel->FindMethodByName("NextRelease")->client_streaming());
  EXPECT_EQ(update::GetChannelReq::descriptor()->file()->name(), "update/channel.proto");
  EXPECT_EQ(identity::GuestRegisterReq::descriptor()->file()->name(), "identity/guest.proto");
  EXPECT_EQ(identity::ProfileGetGameSparksReq::descriptor()->file()->name(), "identity/profile.proto");
}

// A service without overrides answers every method with UNIMPLEMENTED.
TEST(Schema, BareServiceAnswersUnimplemented) {
  using kuvo::testing::TestAuthority;
  const auto& tls = TestAuthority::Trusted();
  // Declared before the server, which keeps only a pointer to it, so it is destroyed after the
  // server.
  update::Channel::Service bare;
  int port = kuvo::backend::FindFreePort({"127.0.0.1"});
  kuvo::backend::KeyPair chain = tls.server;
  // The authority's certificate follows the server's own, so the client is sent the whole chain.
  chain.certificatePem += tls.authority.certificatePem;
  grpc::ServerBuilder builder;
  builder.AddListeningPort("127.0.0.1:" + std::to_string(port), kuvo::backend::MakeServerCredentials(chain));
  builder.RegisterService(&bare);
  auto server = builder.BuildAndStart();
  // BuildAndStart returns null if the server cannot start, for instance when the port has been
  // taken.
  ASSERT_TRUE(server);

  grpc::SslCredentialsOptions options;
  options.pem_root_certs = tls.authority.certificatePem;
  auto stub = update::Channel::NewStub(grpc::CreateChannel("127.0.0.1:" + std::to_string(port), grpc::SslCredentials(options)));
  {
    // A ClientContext serves one call only, hence a separate scope and context for the second
    // method.
    grpc::ClientContext context;
    update::NextReleaseReq request;
    update::NextReleaseRes reply;
    EXPECT_EQ(stub->NextRelease(&context, request, &reply).error_code(), grpc::StatusCode::UNIMPLEMENTED);
  }
  {
    grpc::ClientContext context;
    update::GetChannelReq request;
    update::GetChannelRes reply;
    EXPECT_EQ(stub->GetChannel(&context, request, &reply).error_code(), grpc::StatusCode::UNIMPLEMENTED);
  }
  server->Shutdown();
}

// A call is the request's binary encoding sent on "/zorlek.update.Channel/<method>".
TEST(Schema, CallsGoOutOnTheMethodPath) {
  kuvo::testing::ScriptedChannelServer service;
  grpc::SslCredentialsOptions options;
  options.pem_root_certs = kuvo::testing::TestAuthority::Trusted().authority.certificatePem;
  // The generic stub takes a path and raw bytes, so the test states both itself and does not rely
  // on the generated client.
  grpc::GenericStub stub(grpc::CreateChannel("127.0.0.1:" + std::to_string(service.port()), grpc::SslCredentials(options)));
  auto call = [&](const std::string& path, const std::string& body) {
    grpc::Slice slice(body);
    grpc::ByteBuffer request(&slice, 1);
    grpc::ByteBuffer response;
    grpc::ClientContext context;
    std::promise<grpc::Status> status;
    stub.UnaryCall(&context, path, grpc::StubOptions(), &request, &response,
                   [&](grpc::Status s) { status.set_value(s); });
    // Blocks until the callback has set the status; the buffers and the context are locals that
    // must outlive the call.
    return status.get_future().get();
  };
  update::NextReleaseReq next;
  next.set_channel_label("abc");
  next.set_current_version("0");
  next.set_delivery(update::CDN);
  EXPECT_TRUE(call("/zorlek.update.Channel/NextRelease", next.SerializeAsString()).ok());
  EXPECT_EQ(call("/zorlek.update.Channel/Nothing", next.SerializeAsString()).error_code(),
            grpc::StatusCode::UNIMPLEMENTED);
  auto calls = service.calls();
  // The unknown path was refused before it reached the service, so only the first call was
  // recorded.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "NextRelease");
  EXPECT_EQ(calls[0].label, "abc");
  EXPECT_EQ(calls[0].version, "0");
  EXPECT_EQ(calls[0].delivery, update::CDN);
}

}  // namespace
