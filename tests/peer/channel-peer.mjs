// Holds the local back end's channel socket against a channel client of another make, in the object envelope.
// Usage: node channel-peer.mjs http://127.0.0.1:PORT/
import { Socket } from "phoenix";
import WebSocket from "ws";

const base = process.argv[2].replace(/\/$/, "");
const heartbeats = 5;
const heartbeatIntervalMs = 100;

function fail(reason) {
    console.error("peer: " + reason);
    process.exit(1);
}
setTimeout(() => fail("the exchange did not end within 20 s"), 20000).unref();

function expect(condition, what) {
    if (!condition)
        fail(what);
}

const signUp = await fetch(base + "//api/users/sign_up_email", {
    method: "POST",
    headers: { "Content-Type": "application/x-www-form-urlencoded", "client-version": "1.0.0" },
    body: new URLSearchParams({ username: "Peer", email: `peer${Date.now()}@x.org`, password: "pw",
                                password_confirmation: "pw" }),
});
expect(signUp.status === 201, "the sign-up answered " + signUp.status);
const { data } = await signUp.json();

const received = [];
const socket = new Socket(base.replace(/^http/, "ws") + "/socket", {
    transport: WebSocket,
    vsn: "1.0.0",
    heartbeatIntervalMs,
    params: { user_id: data.user_id, access_token: data.jwt },
    reconnectAfterMs: () => 60000,
    encode: (message, callback) =>
        callback(JSON.stringify({ topic: message.topic, event: message.event, payload: message.payload,
                                  ref: message.ref })),
    decode: (raw, callback) => {
        received.push(raw);
        const frame = JSON.parse(raw);
        expect(!Array.isArray(frame), "a frame in the array envelope: " + raw);
        callback({ join_ref: null, ref: frame.ref, topic: frame.topic, event: frame.event, payload: frame.payload });
    },
});
socket.onError((error) => fail("the socket failed: " + (error?.message ?? error)));

const opened = new Promise((resolve) => socket.onOpen(resolve));
socket.connect();
await opened;

function reply(push) {
    return new Promise((resolve) => {
        push.receive("ok", (response) => resolve(["ok", response]))
            .receive("error", (response) => resolve(["error", response]))
            .receive("timeout", () => resolve(["timeout"]));
    });
}

const lobby = socket.channel("lobby", { message: "hello" });
const [joined] = await reply(lobby.join());
expect(joined === "ok", "joining the lobby gave " + joined);

const [refused, why] = await reply(socket.channel("nosuch:7", { message: "hello" }).join());
expect(refused === "error" && why?.reason === "unmatched topic", "joining another topic gave " + JSON.stringify(why));

// A chat belongs to its two users only.
const [chatRefused, chatWhy] = await reply(socket.channel("chat:999999", { message: "hello" }).join());
expect(chatRefused === "error" && chatWhy?.reason === "unauthorized",
       "joining another users' chat gave " + JSON.stringify(chatWhy));

// A frame on a topic that was never joined.
const ref = socket.makeRef();
const unmatched = new Promise((resolve) => socket.onMessage((message) => {
    if (message.topic === "chat:1" && message.ref === ref)
        resolve(message.payload);
}));
socket.push({ topic: "chat:1", event: "chat:message", payload: { text: "hi" }, ref });
const answer = await unmatched;
expect(answer.status === "error" && answer.response?.reason === "unmatched topic",
       "a frame on an unjoined topic gave " + JSON.stringify(answer));

// The client drops a connection whose heartbeat goes unanswered until the next: several intervals pass.
const answered = () => received.filter((raw) => raw.includes('"topic":"phoenix"') &&
    raw.includes('"payload":{"status":"ok","response":{}}')).length;
await new Promise((resolve) => {
    const check = setInterval(() => {
        if (answered() >= heartbeats) {
            clearInterval(check);
            resolve();
        }
    }, heartbeatIntervalMs / 2);
});
expect(socket.isConnected(), "the socket closed while heartbeats were answered");
// From here on the default pace: a heartbeat whose reply is late closes the socket, and on a loaded machine a reply
// can take longer than the fast interval above.
socket.heartbeatIntervalMs = 30000;

// A protocol-level ping gets its pong.
await new Promise((resolve) => {
    socket.conn.once("pong", (data) => {
        expect(data.toString() === "are you there", "the pong carried " + data.toString());
        resolve();
    });
    socket.conn.ping("are you there");
});

// A rating game: the waiting room fills with bots, then the game's topic answers a request by its ref.
const join = await fetch(base + "/api/rating_game/join", {
    method: "POST",
    headers: { "Content-Type": "application/x-www-form-urlencoded", "client-version": "1.0.0",
               "Authorization": "Bearer " + data.jwt },
    body: new URLSearchParams({ gametype: "0" }),
});
expect(join.status === 200, "the rating join answered " + join.status);
const room = await join.json();
expect(room.server === "auto_room", "the rating join gave " + JSON.stringify(room));
const roomChannel = socket.channel("auto_room:" + room.id, { message: "hello" });
const started = new Promise((resolve) => roomChannel.on("auto_room:command", (payload) => {
    if (payload?.command?.type === "game_start")
        resolve(payload.command);
}));
const [roomJoined, roomJoin] = await reply(roomChannel.join());
expect(roomJoined === "ok" && roomJoin?.join_result?.success === true, "joining the room gave " + JSON.stringify(roomJoin));
const start = await started;
expect(start.gamestate === "1" && start.created_game_id, "the game started with " + JSON.stringify(start));
const game = socket.channel("gameplay:" + start.created_game_id, { message: "hello" });
const [gameJoined] = await reply(game.join());
expect(gameJoined === "ok", "joining the game gave " + gameJoined);
const update = game.push("gameplay:update_game", { message: "hello" });
const [updated, state] = await reply(update);
expect(updated === "ok" && state?.type === "command" && state.command?.type === "update_game" &&
       state.command?.position === "1", "the game's update gave " + updated + " " + JSON.stringify(state));
expect(received.some((raw) => raw.includes('"event":"phx_reply"') && raw.includes(`"ref":"${update.ref}"`) &&
                              raw.includes('"type":"update_game"')),
       "no reply came with the update's ref " + update.ref);

const [left] = await reply(lobby.leave());
expect(left === "ok", "leaving the lobby gave " + left);
socket.disconnect();
console.log(`peer: joined, ${answered()} heartbeats answered, unmatched topic and foreign chat refused, ping answered, ` +
            `a rating game joined and its update answered, left`);
process.exit(0);
