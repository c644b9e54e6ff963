// The prose of the astrology course: sign and planet traits and house attributes. No text names
// the item it belongs to, its number or its subject, nor points at it through its ruler, symbol,
// element or myth: a test question shows the item, and its answer must come from knowledge.
#include "courses/astrology/logic/astrology_texts.h"

namespace modLearnAstrology::texts {

namespace {

// Leo's positive traits, the opening text; it ends with a blank.
constexpr char LeoPositiveTraitsStart[] =
    "You are warm-hearted, generous and full of life, and people notice at once when you walk into "
    "a room. You have natural confidence and presence, and you are happiest at the center of "
    "things. You are a born leader with a sense of drama and style, and others willingly follow "
    "you because you lead with an open heart. You are loyal and protective toward your friends and "
    "family, and you are lavish with your time, your praise and your gifts. Your enthusiasm is "
    "catching and you have a wonderful ability to make others feel special. ";

} // namespace

// The rest of Leo's positive traits. SignPositiveTraits holds only the opening for Leo, so the
// whole Leo text is that entry followed directly by this one. The opening already ends with a
// blank, so the two join with nothing added between them. Leo's negative traits are not split this
// way; that entry in SignNegativeTraits is one literal.
const char* const LeoPositiveTraitsEnd =
    "You are creative and playful, fond of the theater, of parties and of anything that lets you "
    "express yourself. You take pride in doing things well and you aim high in everything you "
    "attempt. Honest and dignified, you dislike anything mean or petty, and you are quick to "
    "forgive. You have real courage and stay cheerful even in difficult times, and your faith in "
    "yourself helps you turn dreams into reality. Children, romance and the creative arts bring "
    "out the best in you.";

// The entries run in zodiac order, from Aries at index 0 to Pisces at index 11, so Leo sits at
// index 4. SignNegativeTraits uses the same order, so one index picks the same sign in both
// arrays. Index 4 gives only the opening of Leo's text, because LeoPositiveTraitsEnd must follow
// it. std::array is an aggregate, so more initializers than SignCount would not compile. Fewer
// would leave the trailing entries as null pointers.
const std::array<const char*, SignCount> SignPositiveTraits{
    // Aries
    "You are a born pioneer, happiest when you are breaking new ground and trying what nobody has "
    "tried before. Your energy seems endless, and you meet every challenge directly, with a "
    "courage that others admire. You are honest and outspoken: people always know where they stand "
    "with you, because you say what you think and you rarely hold a grudge. You are quick to act "
    "and quick to decide, and your enthusiasm can carry a whole group along with you. You love "
    "competition and you rise to a dare, yet you are also generous and fiercely protective of the "
    "people you care about. Setbacks do not keep you down; you simply pick yourself up and go "
    "after the next goal. Your independence and your will to win make you a natural leader who "
    "opens the way for others.",
    // Taurus
    "You are patient, reliable and practical, the steady rock that others lean on when times are "
    "hard. Once you set your mind on a goal you keep working at it, slowly and surely, until it is "
    "reached; nothing and no one can hurry you or turn you aside. You value security, and you are "
    "good with money and at building something that lasts, whether a home, a garden or a business. "
    "You are loyal and affectionate, and your love, once given, is given for life. Your senses are "
    "keen: you enjoy good food, music, fine fabrics and the beauty of nature, and you have a gift "
    "for making your surroundings comfortable. Calm and good-natured, you bring a sense of peace "
    "to every place you settle.",
    // Gemini
    "You have a quick, lively mind that is always hungry for something new to learn. You are "
    "curious about everything and everyone, and you can talk with ease on almost any subject, "
    "which makes you excellent company and a witty conversationalist. You are adaptable and "
    "versatile, able to juggle several tasks at once and to change course the moment a better idea "
    "appears. Your youthful spirit keeps you young at heart whatever your age. You have a gift for "
    "words, spoken or written, and you often shine in teaching, writing, selling or any work that "
    "depends on communication. Friendly and sociable, you collect friends from every walk of life "
    "and you are always ready to pass on the latest news.",
    // Cancer
    "You are caring, kind and deeply devoted to your home and family. Your intuition is strong and "
    "you sense the moods of others before they say a word, so people come to you for comfort and "
    "understanding. You are protective of the ones you love and will defend them with surprising "
    "strength. You have a wonderful memory, especially for feelings and for the past, and you "
    "treasure family history, old photographs and traditions. Careful with money and resources, "
    "you like to build a safe nest for the future. Your imagination is rich, and your sympathy "
    "makes you a natural at nursing, cooking, teaching children or any work where you look after "
    "others. Behind your guarded manner lies a tender and loyal heart.",
    // Leo, the opening text; LeoPositiveTraitsEnd follows it
    LeoPositiveTraitsStart,
    // Virgo
    "You are modest, hard-working and blessed with a sharp, analytical mind. You notice details "
    "that others overlook and you have a gift for bringing order out of chaos. You are practical "
    "and methodical, and you would rather quietly get a job done properly than talk about it. You "
    "are always willing to help, and you find real satisfaction in being useful, which often draws "
    "you to health care, research, editing or any work that calls for precision. You take good "
    "care of your health and you know a great deal about diet and healthy living. Reliable and "
    "intelligent, you keep learning all your life, and your clear thinking and good sense make you "
    "a valued adviser to colleagues and friends.",
    // Libra
    "You are charming, graceful and easy to get along with, and you have a natural talent for "
    "making people feel at ease. Fairness matters deeply to you, and you can see both sides of an "
    "argument, which makes you an excellent diplomat, mediator or judge. You love harmony and "
    "beauty in every form; you have refined taste in art, music, clothes and decoration, and you "
    "often have artistic talent of your own. You are at your best in partnership and you put great "
    "effort into your relationships, being romantic, considerate and affectionate. Sociable and "
    "polite, you enjoy company and conversation, and your gentle tact can calm the most difficult "
    "situation.",
    // Scorpio
    "You are intense, determined and passionate in everything you do. You have great strength of "
    "will, and once you have chosen a goal you pursue it with total dedication, whatever obstacles "
    "stand in your way. Your perception is remarkable: you see through masks and pretenses and you "
    "sense what lies hidden beneath the surface, which makes you an excellent investigator, "
    "researcher, doctor or psychologist. You are resourceful and brave, able to face crisis and "
    "loss and to rebuild your life stronger than before. In love and friendship you are loyal and "
    "deeply committed, and you keep the secrets entrusted to you. Your magnetic presence draws "
    "people to you even when you say very little.",
    // Sagittarius
    "You are optimistic, freedom-loving and full of enthusiasm for life. You have an adventurous "
    "spirit and a great love of travel, and you are happiest when exploring new places, new "
    "cultures and new ideas. You are honest and frank, with a cheerful sense of humor that lifts "
    "the spirits of everyone around you. Your mind reaches for the big picture: philosophy, "
    "religion, law and higher learning all fascinate you, and you enjoy discussing the meaning of "
    "life. You are generous and broad-minded, always ready to give people a second chance. Luck "
    "often seems to be on your side, and your faith that things will turn out well helps them to "
    "do so. You also love sport, animals and the open air.",
    // Capricorn
    "You are serious, responsible and ambitious, with the patience to work slowly and steadily "
    "toward the goals you set yourself. You plan carefully and you do not give up, so your "
    "achievements grow year by year and often come to full flower later in life. You are practical "
    "and disciplined, good at managing time and money, and you can be trusted with authority. You "
    "respect tradition and experience, and you value a good reputation. Beneath your reserved "
    "manner lies a dry, witty sense of humor and a deep loyalty to family and friends. You are "
    "prudent and dependable, and when others panic you remain calm and work out what must be done.",
    // Aquarius
    "You are independent, original and forward-looking, with a mind that is always open to new "
    "ideas. You value freedom, both for yourself and for others, and you believe in equality and "
    "in the good of humanity as a whole. You are inventive and often far ahead of your time, drawn "
    "to science, technology, astrology and any field where fresh thinking is needed. Friendly and "
    "tolerant, you get on with people of every kind and you have a wide circle of friends who "
    "share your ideals. You are loyal to your causes and willing to work for a better world. Your "
    "honesty, your intelligence and your readiness to question the rules make you a true reformer.",
    // Pisces
    "You are gentle, compassionate and deeply sensitive to the feelings of others. Your "
    "imagination is vast and your intuition strong, and you often have artistic, musical or poetic "
    "gifts. You are kind and selfless, ready to help anyone who is in trouble, and you are drawn "
    "to work where you can heal, care for or inspire others. You have a natural understanding of "
    "the spiritual side of life, and you may well be something of a mystic, a dreamer or a "
    "visionary. You are adaptable and easy-going, able to go along with circumstances instead of "
    "fighting them. Your sympathy and your forgiving nature make you a true friend, and your quiet "
    "wisdom is often greater than you show."
};

// Same sign order as SignPositiveTraits: Aries at 0 to Pisces at 11. Here Leo at index 4 is a
// single complete literal and needs no continuation. These texts are shorter than the positive
// ones, about four to six sentences each, and all are in the second person.
const std::array<const char*, SignCount> SignNegativeTraits{
    // Aries
    "You can be impatient and impulsive, rushing into things before you have thought them through. "
    "Your temper rises quickly, and although it passes just as fast, your sharp words can leave "
    "others hurt long after you have forgotten them. You like to have your own way and may become "
    "selfish or bossy when you are crossed. You start many projects with great excitement but lose "
    "interest once the thrill of the beginning is over, leaving others to finish what you began.",
    // Taurus
    "You can be stubborn to the point of refusing to listen, and once you have made up your mind "
    "it is almost impossible to change it. You dislike change of any kind and may stay too long in "
    "a job or a relationship that no longer serves you. Your love of comfort can slide into "
    "laziness and self-indulgence, and your need for security can make you possessive of both "
    "people and things. When pushed too far your slow temper finally breaks, and then your anger "
    "is fierce.",
    // Gemini
    "You are easily bored and may flit from one interest to the next without finishing anything. "
    "Your restless mind can make you nervous and unable to settle, and your quick changes of mood "
    "leave others unsure what to expect from you. You can be superficial, knowing a little about "
    "many things but not much about any of them. At times you bend the truth to make a story "
    "better, and you may gossip or talk your way out of commitments you should keep.",
    // Cancer
    "You are very sensitive and can be hurt by a careless remark that others would hardly notice. "
    "When wounded you withdraw, sulk or brood instead of saying what is wrong. Your moods rise and "
    "fall without warning, which can confuse the people around you. You may cling too tightly to "
    "the past and to the people you love, becoming over-protective or smothering. At times you "
    "worry far too much and imagine problems that never come.",
    // Leo
    "You can be proud and vain, and you may need constant praise and attention to feel content. "
    "When you do not get the recognition you think you deserve you may sulk or become dramatic. "
    "You like to be in charge and can turn bossy or arrogant, brushing aside the ideas of others. "
    "Your love of luxury can lead you to overspend in order to make an impression. Once your pride "
    "is hurt you find it hard to admit a mistake.",
    // Virgo
    "You can be overly critical, both of yourself and of others, and your remarks may sound like "
    "nagging even when you mean to help. You are a perfectionist who finds it hard to relax while "
    "anything is out of place. You worry a great deal, especially about your health, and may "
    "become anxious over small matters. Your shyness and reserve can make you seem cold, and you "
    "may get so lost in details that you forget the larger picture.",
    // Libra
    "You find it hard to make up your mind, turning every choice over for so long that the moment "
    "to act may pass. You dislike conflict so much that you may agree to things you do not want, "
    "or hide your true feelings to keep the peace. You can depend too much on others for approval "
    "and find it hard to be on your own. At times you are vain or flirtatious, and your love of "
    "comfort and pleasure can make you lazy.",
    // Scorpio
    "You can be jealous and possessive, demanding total loyalty while keeping your own thoughts "
    "hidden. Your secretive nature makes it hard for others to trust you fully. When hurt you do "
    "not forget, and you may brood over an injury for years or seek revenge. Your intensity can "
    "turn into obsession, and your wish to control situations and people can make you "
    "manipulative. Your words can wound deeply when you are angry.",
    // Sagittarius
    "You can be tactless, blurting out the truth without thinking how it will hurt. You are "
    "restless and may find it hard to commit to one person, place or plan. Your optimism can make "
    "you careless and over-confident, so that you promise more than you can deliver or take risks "
    "with money. You dislike routine and detail, and you may preach your own opinions to others "
    "who did not ask for them.",
    // Capricorn
    "You can be too serious and pessimistic, expecting the worst and finding it hard to relax and "
    "enjoy yourself. Your ambition may drive you to put work before people, and you can appear "
    "cold, stiff or unforgiving. You may be rigid in your views and suspicious of new ideas. At "
    "times you are too careful with money, becoming mean, and your wish for status can make you a "
    "snob.",
    // Aquarius
    "You can be stubborn and contrary, holding on to your opinions and rebelling simply for the "
    "sake of being different. You may seem detached and aloof, caring more for humanity in general "
    "than for the feelings of the people closest to you. You dislike being told what to do and may "
    "be unpredictable, changing your plans without warning. Your need for freedom can make close "
    "relationships difficult, and at times you are tactless or eccentric.",
    // Pisces
    "You can be too easily influenced, and your trusting nature leaves you open to being deceived "
    "or used. You tend to escape from harsh reality into daydreams, and you may find it hard to "
    "face problems directly. You are often indecisive and vague, and you may lack self-confidence. "
    "Your sensitivity can bring moodiness and self-pity, and you may take on the troubles of "
    "others until you feel overwhelmed."
};

// The index order is Sun, Moon, Jupiter, Mercury, Venus, Mars, Saturn, Uranus, Neptune and Pluto.
// Jupiter comes before Mercury and Venus, so Jupiter is index 2 and Mercury index 3. The first
// seven texts speak of the planet in the third person ("its natives"). The Uranus, Neptune and
// Pluto texts, at indices 7 to 9, address the reader as "you".
const std::array<const char*, PlanetCount> PlanetPositiveTraits{
    // Sun
    "Its place in the birth chart describes the core self: identity, willpower, vitality and the "
    "wish to be seen and valued. It shows what gives a person a sense of purpose and how they seek "
    "recognition. People strongly under its influence are confident, generous, creative and proud, "
    "with natural authority and the energy to lead others. Well placed, it brings good health, a "
    "strong constitution, respect from those in authority and a clear sense of who one is and "
    "where one is going.",
    // Moon
    "In the chart it governs the emotions, instincts and habits, the memory of childhood and "
    "everything that feels like home. It describes the mother and the way a person was nurtured, "
    "and in turn how they nurture others. People strongly influenced by it are caring, imaginative "
    "and receptive, with a fine memory, a feel for the public mood and a deep need for security. "
    "It shows how a person responds before thinking, what comforts them and where they feel safe.",
    // Jupiter
    "Astrologers see in it the principle of growth, abundance, wisdom and good fortune. Where it "
    "falls in the chart, life tends to open up and opportunities come easily. Its natives are "
    "optimistic, generous and good-humored, with faith in the future and a love of learning, "
    "philosophy, religion, law and long journeys. It also brings a strong sense of justice, a "
    "talent for teaching and the wish to help others grow, and it protects those it touches in "
    "times of trouble.",
    // Mercury
    "It governs the mind and every exchange of information: speech, writing, learning, trade, "
    "short trips and the skill of the hands. People under its influence are quick-witted, curious, "
    "articulate and adaptable, with a talent for languages, figures and handicrafts, and they "
    "often make good writers, teachers, traders or clerks. It shows how a person thinks, studies, "
    "reasons and makes themselves understood, and how quickly they pick up new ideas.",
    // Venus
    "It governs love, romance, friendship, art, music and pleasure, and it also shows a person's "
    "attitude to money and possessions. Its natives are charming, affectionate and peace-loving, "
    "with refined taste and a gift for creating harmony between people. It shows what a person "
    "finds beautiful, how they give and receive affection, and the kind of partner who attracts "
    "them. Well placed, it brings grace, popularity and an easy, pleasant manner.",
    // Mars
    "It stands for energy, courage, action and desire, and it shows how a person asserts "
    "themselves, competes and goes after what they want. Its natives are bold, energetic, "
    "independent and enterprising, with great physical strength and stamina; they make good "
    "athletes, surgeons, engineers and entrepreneurs. It gives the drive to turn plans into "
    "action, the nerve to face danger and the will to win, and it rules the fighting spirit that "
    "keeps a person going when others give up.",
    // Saturn
    "It governs time, discipline, duty and structure, and it teaches through limits, delays and "
    "hard work. Its natives are patient, serious, responsible and persevering; their success comes "
    "slowly but lasts. It shows where a person must build carefully and where life asks for "
    "effort, and it rewards those who accept responsibility. Over the years it marks the great "
    "turning points of maturity, and it brings wisdom, authority and respect with age.",
    // Uranus
    "You are original, inventive and fiercely independent. You think in ways no one else does, and "
    "sudden flashes of insight show you solutions that others cannot see. You are drawn to "
    "science, technology and new ideas, and you are happy to break with tradition when it stands "
    "in the way of progress. You believe in freedom and equality and you make a true friend to "
    "humanity.",
    // Neptune
    "You are spiritually inclined and feel at home in the world of dreams, symbols and the unseen. "
    "Your intuition is strong and often tells you what others feel before they speak. You have "
    "real creative and artistic gifts, above all in music, poetry, film and dance, and your "
    "compassion draws you to the weak and the suffering. With discipline you can become an "
    "inspired artist, healer or spiritual guide.",
    // Pluto
    "You have tremendous inner strength and the power to transform yourself and the world around "
    "you. You are not afraid of crisis, loss or endings, because you know that something new is "
    "born from them. You see deeply into people and situations, and you can uncover what others "
    "keep hidden. Your determination and willpower are immense, and once committed you never give "
    "up."
};

// Uses the same planet order as PlanetPositiveTraits, so the same index names the same planet:
// Jupiter at 2, Pluto at 9. The voice splits the same way too. Sun to Saturn are in the third
// person, and Uranus to Pluto are in the second. The Pluto entry is the shortest, at three
// sentences.
const std::array<const char*, PlanetCount> PlanetNegativeTraits{
    // Sun
    "At its worst it makes its natives arrogant, self-centered and domineering, needing to be "
    "admired and unwilling to share the stage. Pride may turn into vanity and a craving for "
    "status. Weakly placed, it shows the opposite fault: low vitality, poor self-esteem and "
    "difficulty with fathers or figures of authority.",
    // Moon
    "When troubled it makes its natives moody and changeable, their feelings swinging from day to "
    "day. They can be over-sensitive, clinging and dependent, easily hurt and slow to let go of "
    "the past. Worry, irrational fears, comfort eating and an unhealthy attachment to home and "
    "mother are also shown.",
    // Jupiter
    "Its generosity can easily become excess. Its natives may overindulge in food, drink and "
    "spending, promise more than they can deliver and take foolish gambles in the belief that luck "
    "will always save them. They can be self-righteous and preachy, convinced that their own "
    "beliefs are the only truth, and weight gain or problems of the liver may follow.",
    // Mercury
    "Under strain it produces a restless, nervous mind that cannot settle on one thing. Its "
    "natives may be inconsistent, gossipy or cunning, using their cleverness to mislead or "
    "deceive. They can also be critical and argumentative, and they may suffer from nervous "
    "tension, sleeplessness or problems with speech.",
    // Venus
    "Poorly placed, it can make its natives lazy, vain and self-indulgent, with too great a love "
    "of comfort and luxury. They may be extravagant with money, flirtatious and unreliable in "
    "love, or so eager to please that they avoid every quarrel and never stand up for themselves.",
    // Mars
    "Badly aspected, it makes its natives impatient, quarrelsome and aggressive, quick to anger "
    "and ready to fight. They may act rashly and take dangerous risks, which can bring accidents, "
    "cuts, burns and fevers. Selfishness, cruelty and a brutal lack of consideration for others "
    "are its worst expressions.",
    // Saturn
    "In its harder moods it leaves its natives cold, rigid and pessimistic, burdened by fear, "
    "guilt and a sense of being held back. They may be miserly, harsh with themselves and with "
    "others, and prone to loneliness and depression. Delays, obstacles and chronic illness, "
    "especially of the bones, teeth and joints, are also associated with it.",
    // Uranus
    "You can be rebellious and unpredictable, changing course without warning and upsetting the "
    "people around you. You may reject rules simply because they are rules. Your need for freedom "
    "can make you cold and detached in close relationships, and your nervous energy may leave you "
    "tense and restless.",
    // Neptune
    "You can lose your way between fantasy and fact, and you are easily misled, most of all by "
    "your own wishful thinking. When life grows hard you may slip away from it through alcohol, "
    "drugs or endless make-believe. You can be vague and unreliable with money and promises, and "
    "your kindness attracts people who take advantage of it.",
    // Pluto
    "You can be very aggressive and dominating. Never resort to violence, whatever the "
    "provocation. Your controlling nature can prove to be too difficult to handle for others."
};

const std::array<const char*, HouseCount> HouseAttributes{
    // House 1
    "This area of the chart describes the self as the world meets it at a glance: physical "
    "appearance, build, bearing, manner and the impression a person makes on strangers. It shows "
    "temperament, health and vitality, and the instinctive way a person meets new situations and "
    "starts things. Planets placed here are strongly expressed in your personality and color the "
    "way you present yourself, from your style of dress to the look in your eyes. The sign on its "
    "cusp acts as a mask or a doorway through which the rest of your chart is expressed, and it "
    "also tells of your birth and of the start you had in life.",
    // House 2
    "Money and possessions belong here. This part of the chart shows how a person earns and "
    "spends, what resources they have, and the attitude they take toward material security. It "
    "covers income, savings, movable property and everything a person owns, but also the talents "
    "and skills that can be turned into a living. On a deeper level it describes self-worth and "
    "personal values: what you truly value, and how much you feel you are worth. Planets here show "
    "where money comes from and how easily it flows, whether you tend to save or to spend, what "
    "you are willing to work for, and what gives you a sense of stability.",
    // House 3
    "Communication in all its forms is ruled here: speaking, writing, listening, reading, letters, "
    "telephone calls and messages. This sector describes the everyday mind, the way a person "
    "thinks, learns and expresses ideas, and the early education received at school. Brothers, "
    "sisters, cousins and neighbors belong here too, as does the local neighborhood in which you "
    "move about each day. It also governs short trips, commuting and means of transport. Planets "
    "here show how curious and how quick-witted you are, how well you get on with your siblings, "
    "and whether you are likely to work with words, as a writer, teacher, journalist or "
    "salesperson.",
    // House 4
    "The roots of a life are found here. This part of the chart describes the home, the family and "
    "the parents, traditionally the parent who nurtured you most, as well as your ancestry, "
    "heritage and the land of your birth. It shows the kind of home you create for yourself, your "
    "attitude to property and real estate, and the emotional foundation on which everything else "
    "is built. It also tells of private life behind closed doors, of the later years and of the "
    "circumstances at the close of life. Planets here show what makes you feel secure and where "
    "you belong, and how your childhood experiences shape the adult you become.",
    // House 5
    "Pleasure, creativity and self-expression are the themes of this sector. It rules romance and "
    "love affairs, flirtation and the joy of falling in love, as well as children, pregnancy and "
    "the bond between a parent and a child. It also covers hobbies, games, sports, vacations, "
    "parties, the theater and every form of entertainment, together with speculation, gambling and "
    "risk-taking. Creative work of all kinds belongs here: painting, music, acting and writing "
    "done for the love of it. A person with strong planets in this area comes alive on stage, "
    "loves to play and wants their talent noticed. It shows what delights you, whether that is a "
    "quiet caf\u00e9 with a lover or a crowd applauding you.",
    // House 6
    "Daily work, routine and health are governed here. This sector describes the job a person does "
    "each day, the conditions of the workplace and relations with colleagues, employees and those "
    "who serve you. It shows your habits, diet, exercise and the care you give your body, and the "
    "illnesses you may be prone to, especially those caused by stress or poor habits. It is also "
    "the area of service, of duty and of the wish to be useful, and it rules small pets and "
    "domestic animals. Planets here show how efficient, methodical and health conscious you are, "
    "and whether you find satisfaction in doing a task well.",
    // House 7
    "Here the self meets the other. This part of the chart rules marriage and all close "
    "partnerships, in love and in business, as well as contracts, agreements and legal matters. It "
    "describes the kind of partner a person is drawn to and the qualities they look for in others, "
    "often qualities they have not yet developed in themselves. It also shows open enemies, rivals "
    "and lawsuits, since these too are relationships between equals, face to face. Planets here "
    "reveal how you cooperate, compromise and share your life, and how successful and lasting your "
    "marriage and partnerships are likely to be.",
    // House 8
    "Death and rebirth, sex and the resources that people share are the business of this sector. "
    "It rules inheritance, legacies, taxes, insurance, debts and the money of a partner or of "
    "other people. It is the most mysterious area of the chart, connected with secrets, the "
    "occult, psychology and every kind of hidden knowledge, and with the crises that force a "
    "person to change. Death here means not only the end of the body but any ending that leads to "
    "transformation. Planets placed here show how you deal with intimacy, loss and power, and how "
    "you may be renewed by letting go of what is no longer needed.",
    // House 9
    "The higher mind is at home here. This sector rules long journeys and foreign countries, "
    "foreign languages and cultures, and the widening of outlook that travel brings. It covers "
    "higher education, universities, philosophy, religion, law and publishing, and it describes "
    "the beliefs and the moral code by which a person lives. Where everyday thinking deals with "
    "facts, this area searches for meaning. It also rules in-laws, pilgrimages and the teachers "
    "who widen your view. Planets here show how far you are willing to travel, in body or in mind, "
    "to find the truth, how open you are to new ideas, and whether you may teach, write, preach or "
    "live abroad.",
    // House 10
    "Career, vocation and ambition are shown here, in the most public part of the chart. It "
    "describes the position a person reaches in the world and the reputation and public image they "
    "earn. It rules status, honor, authority and those in power over us, such as employers and "
    "government, and traditionally it stands for a parent as well. It shows what you want to "
    "achieve and the kind of recognition you hope for. Where your roots lie in private, this area "
    "shows what you build in the outer world. Planets here are visible to everyone and often shape "
    "your choice of profession, the mark you leave on society and what you will be remembered for.",
    // House 11
    "Friends, groups and hopes for the future belong to this sector. It rules friendships, "
    "acquaintances, clubs, societies, networks and every kind of association of people who share a "
    "common aim. It also describes the wishes, goals and ideals a person holds, and the support "
    "that comes from others in achieving them. Humanitarian and political causes are found here, "
    "and so are the rewards that a career brings. Planets placed here show what kind of friends "
    "you attract, how well you work as part of a team, and what you dream of for yourself and for "
    "society. Emphasized, it brings helpful friends and the fulfillment of long-held wishes.",
    // House 12
    "Endings, secrets and the unconscious are the domain of this sector. It rules what is hidden: "
    "secret enemies, private sorrows, fears and the patterns of behavior that a person cannot see "
    "in themselves, which is why it is linked with shortcomings and self-undoing. It also governs "
    "hospitals, prisons, monasteries and every place of retreat from the world, as well as "
    "charity, sacrifice and service to those in need. On a higher level it stands for "
    "spirituality, compassion and the dissolving of the ego. Planets here show where you must let "
    "go, and how time alone, meditation or dreams can bring healing and inner peace."
};

} // namespace modLearnAstrology::texts
