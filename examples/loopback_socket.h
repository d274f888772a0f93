#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

// A blocking TCP socket on the loopback address.
class LoopbackSocket {
 public:
  LoopbackSocket() : LoopbackSocket(Open()) {}
  ~LoopbackSocket() { Close(m_handle); }
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;

  // Port 0 takes a free one. Answers the port, which further sockets of ours may bind too.
  int Bind(int port) {
    SetOption(SO_REUSEADDR, 1);
    sockaddr_in address = AddressOf(port);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_handle, generic, size) || getsockname(m_handle, generic, &size)) {
      throw std::runtime_error("cannot bind a loopback port");
    }
    return ntohs(address.sin_port);
  }
  void Listen(int backlog = SOMAXCONN) const { listen(m_handle, backlog); }
  LoopbackSocket Accept() const { return LoopbackSocket(accept(m_handle, nullptr, nullptr)); }
  bool Connect(int port) const {
    const sockaddr_in address = AddressOf(port);
    return connect(m_handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }

  // Both answer false once the peer has gone.
  bool Send(std::string_view bytes) const {
    while (!bytes.empty()) {
      Await(POLLOUT);
      const auto count = send(m_handle, bytes.data(), std::min(bytes.size(), kPiece), kSendFlags);
      if (count <= 0) return false;
      bytes.remove_prefix(count);
    }
    return true;
  }
  bool Receive(std::string& received) const {
    Await(POLLIN);
    char bytes[kPiece];
    const auto count = recv(m_handle, bytes, sizeof bytes, 0);
    if (count > 0) received.append(bytes, count);
    return count > 0;
  }

  // Makes the close a reset.
  void Abort() { SetOption(SO_LINGER, linger{1, 0}); }

 private:
#ifdef _WIN32
  using Handle = SOCKET;
  static constexpr int kSendFlags = 0;
  static Handle Open() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    return socket(AF_INET, SOCK_STREAM, 0);
  }
  static void Close(Handle handle) { closesocket(handle); }
  static int Poll(pollfd* wish, int milliseconds) { return WSAPoll(wish, 1, milliseconds); }
#else
  using Handle = int;
  static constexpr int kSendFlags = MSG_NOSIGNAL;
  static Handle Open() { return socket(AF_INET, SOCK_STREAM, 0); }
  static void Close(Handle handle) { close(handle); }
  static int Poll(pollfd* wish, int milliseconds) { return poll(wish, 1, milliseconds); }
#endif

  static constexpr std::size_t kPiece = 4096;  // What a writable socket takes without blocking.

  explicit LoopbackSocket(Handle handle) : m_handle(handle) {}

  // Until the socket is ready or broken. Wine may never wake a call that is blocked when the peer
  // resets the connection, but a new call sees it; so no single one waits for long.
  void Await(short readiness) const {
    pollfd wish{m_handle, readiness, 0};
    while (m_handle != static_cast<Handle>(-1) && Poll(&wish, 100) == 0) continue;
  }

  static sockaddr_in AddressOf(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
  }
  template <class Value>
  void SetOption(int option, const Value& value) {
    setsockopt(m_handle, SOL_SOCKET, option, reinterpret_cast<const char*>(&value), sizeof value);
  }

  Handle m_handle;
};
