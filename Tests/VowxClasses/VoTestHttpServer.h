// A small HTTP server for tests: loopback only, on a thread of the test program, one connection
// at a time. Each path is answered from a table; a path marked silent is accepted and never
// answered, as by a server that hangs. Every wait is bounded, so the server always stops.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class VoTestHttpServer {
public:
  struct Answer {
    int status = 200;
    std::string body;
    bool silent = false;  // accept, read the request, never answer
  };

  VoTestHttpServer() {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 4) != 0)
      return;
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    worker = std::thread([this] { Serve(); });
  }
  ~VoTestHttpServer() {
    stop = true;
    if (worker.joinable()) worker.join();
    if (listener >= 0) close(listener);
  }

  void Set(const std::string& path, Answer answer) {
    std::lock_guard<std::mutex> lock(mutex);
    answers[path] = std::move(answer);
  }
  // "http://127.0.0.1:<port>/"
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
  int Requests() const { return requests.load(); }
  bool IsRunning() const { return port != 0; }

private:
  // Waits at most 100 ms for the descriptor; false when nothing came.
  static bool WaitReadable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 100) > 0;
  }

  void Serve() {
    while (!stop) {
      if (!WaitReadable(listener)) continue;
      int connection = accept(listener, nullptr, nullptr);
      if (connection < 0) continue;
      Handle(connection);
      close(connection);
    }
  }

  void Handle(int connection) {
    std::string request;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384 && !stop &&
           std::chrono::steady_clock::now() < deadline) {
      if (!WaitReadable(connection)) continue;
      ssize_t n = recv(connection, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      request.append(buffer, static_cast<size_t>(n));
    }
    ++requests;
    std::string path;
    size_t space = request.find(' ');
    if (space != std::string::npos) path = request.substr(space + 1, request.find(' ', space + 1) - space - 1);

    Answer answer;
    bool known = false;
    {
      std::lock_guard<std::mutex> lock(mutex);
      auto found = answers.find(path);
      if (found != answers.end()) {
        answer = found->second;
        known = true;
      }
    }
    if (!known) answer.status = 404;
    if (answer.silent) {
      // Hold the connection open without a word until the client gives up or the test ends.
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!stop && std::chrono::steady_clock::now() < until) {
        if (WaitReadable(connection) && recv(connection, buffer, sizeof buffer, 0) <= 0) break;
      }
      return;
    }
    std::string reply = "HTTP/1.0 " + std::to_string(answer.status) +
                        (answer.status == 200 ? " OK" : " Not Found") +
                        "\r\nContent-Type: text/plain\r\nContent-Length: " +
                        std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" +
                        answer.body;
    size_t sent = 0;
    while (sent < reply.size()) {
      ssize_t n = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
  }

  int listener = -1;
  int port = 0;
  std::atomic<bool> stop{false};
  std::atomic<int> requests{0};
  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::thread worker;
};
